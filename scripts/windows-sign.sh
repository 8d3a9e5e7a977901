#!/usr/bin/env bash
# Signs Windows programs in place with Authenticode (osslsigncode) when a certificate is given, and
# says that it left them unsigned when none is. Usage:
#   scripts/windows-sign.sh FILE.exe...
# The certificate comes from the environment: POKOPON_SIGN_PKCS12 names a PKCS#12 file with the key
# and its certificate chain, POKOPON_SIGN_PASSWORD_FILE a file that holds the file's password on
# its first line. osslsigncode reads the password from that file itself, so it is on no command
# line, where other users could read it, and in no log.
set -euo pipefail

fail() {
  echo "windows-sign: $*" >&2
  exit 1
}

[ $# -gt 0 ] || fail "usage: scripts/windows-sign.sh FILE.exe..."
certificate=${POKOPON_SIGN_PKCS12:-}
password_file=${POKOPON_SIGN_PASSWORD_FILE:-}
if [ -z "$certificate" ]; then
  for file; do echo "windows-sign: left $file unsigned (no certificate given in POKOPON_SIGN_PKCS12)"; done
  exit 0
fi
[ -r "$certificate" ] || fail "cannot read the certificate $certificate (POKOPON_SIGN_PKCS12)"
[ -n "$password_file" ] || fail "POKOPON_SIGN_PKCS12 is given without POKOPON_SIGN_PASSWORD_FILE"
[ -r "$password_file" ] || fail "cannot read the password file $password_file (POKOPON_SIGN_PASSWORD_FILE)"

for file; do
  [ -f "$file" ] || fail "no file $file to sign"
  signed="$file.signed"
  rm -f "$signed"
  # osslsigncode's messages name files and the certificate's subject, never the password.
  if ! log=$(osslsigncode sign -pkcs12 "$certificate" -readpass "$password_file" -h sha256 \
    -n "ぽこぽん" -in "$file" -out "$signed" 2>&1); then
    rm -f "$signed"
    fail "could not sign $file: $log"
  fi
  mv "$signed" "$file"
  echo "windows-sign: signed $file"
done
