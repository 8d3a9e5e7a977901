#!/usr/bin/env bash
# Makes COPY a copy of the Wine prefix SOURCE (made by scripts/wine-prefix.sh) that takes next to no
# disk: its files are hard links to SOURCE's, but for the registry, which is its own. The registry
# (and new entries in dosdevices) is all Wine writes in a prefix while programs run, so programs
# run in the copy, by a server of its own, leave SOURCE as it was. A COPY already there is made
# anew. Both lie on one file system. Usage:
#   scripts/wine-prefix-copy.sh SOURCE COPY
set -euo pipefail

source=${1:?usage: wine-prefix-copy.sh SOURCE COPY}
copy=${2:?usage: wine-prefix-copy.sh SOURCE COPY}
[ -f "$source/.pokopon-prefix" ] || { echo "wine-prefix-copy: $source is not a finished prefix" >&2; exit 1; }
rm -rf "$copy"
mkdir -p "$copy"
cp -al "$source/." "$copy/"
for file in "$copy"/*.reg; do
  cp "$file" "$file.own"
  mv "$file.own" "$file"
done
