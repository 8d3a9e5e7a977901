#!/usr/bin/env bash
# Makes a built page folder installable and playable offline: the web app manifest, which names the
# game's icons the build painted into the folder (the tab's icons are linked beside it), and the
# script that installs the service worker, both linked into the folder's index.html, and the
# worker itself with the list of the folder's files and a hash of their contents. Run it last,
# once the folder holds all the page's files.
# Usage: scripts/web-offline.sh FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/web-offline.sh FOLDER}
[ -f "$out/index.html" ] || { echo "web-offline: $out/index.html is missing: build the page first" >&2; exit 2; }

for icon in icon-16.png icon-32.png icon-192.png icon-512.png icon-maskable-512.png; do
  [ -f "$out/$icon" ] || { echo "web-offline: $out/$icon is missing: build the page's icons first" >&2; exit 2; }
done
cp ui/web/offline/manifest.webmanifest ui/web/offline/register-offline.js "$out/"

# The manifest and the worker's script are linked once the page has loaded: a first paint waits
# for neither, and a first view on a slow network fetches them after the form's own files.
links='<link rel="icon" href="icon-16.png" sizes="16x16">
<link rel="icon" href="icon-32.png" sizes="32x32">
<script>
addEventListener("load", function () {
  var manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  var worker = document.createElement("script");
  worker.src = "register-offline.js";
  document.head.append(manifest, worker);
});
</script>'
/usr/bin/python3 -c '
import re, sys
path, links = sys.argv[1], sys.argv[2]
text = open(path, encoding="utf-8").read()
if "manifest.webmanifest" in text:
    sys.exit(f"web-offline: {path} has its manifest already")
at = re.search(r"<link rel=\"stylesheet\"|<style|<script|</head>", text)
if not at:
    sys.exit(f"web-offline: {path} has no head to link the manifest in")
open(path, "w", encoding="utf-8").write(text[: at.start()] + links + "\n" + text[at.start():])
' "$out/index.html" "$links"

# The worker's own file is left out, since the browser keeps it itself, and so are the licences,
# which playing does not need.
mapfile -t files < <(cd "$out" && find . -type f ! -name service-worker.js ! -name 'LICENSE*' -printf '%P\n' |
  LC_ALL=C sort)
version=$(cd "$out" && cat "${files[@]}" | sha256sum | cut -c1-16)
{
  printf 'const PageFiles = ['
  sep=
  for f in "${files[@]}"; do
    printf '%s"%s"' "$sep" "$f"
    sep=', '
  done
  printf '];\nconst PageVersion = "%s";\n' "$version"
  cat ui/web/offline/service-worker.js
} >"$out/service-worker.js"
echo "web-offline: $out/service-worker.js caches ${#files[@]} files (version $version)"
