#!/usr/bin/env bash
# Checks the signing step on copies of the given Windows programs (the games and the installer):
# with a throwaway self-signed certificate, made here and never kept, scripts/windows-sign.sh signs
# each so that `osslsigncode verify` accepts the signature against that certificate, and the
# password shows in none of its output; without a certificate it leaves them as they were and says
# so; with a wrong password it fails and leaves them unsigned. Usage:
#   scripts/signing-check.sh FILE.exe...
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

fail() {
  echo "signing-check: FAILED: $*" >&2
  exit 1
}

[ $# -gt 0 ] || fail "usage: scripts/signing-check.sh FILE.exe..."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

password=$(openssl rand -hex 16)
printf '%s\n' "$password" >"$work/password"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/certificate.pem" -days 1 \
  -subj "/CN=pokopon signing check" -addext "extendedKeyUsage=codeSigning" 2>/dev/null ||
  fail "openssl could not make the certificate"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/certificate.pem" -out "$work/certificate.p12" \
  -passout "file:$work/password" || fail "openssl could not make the PKCS#12 file"

# Each copy in a folder of its own: the two games have the same name.
originals=("$@")
copies=()
for i in "${!originals[@]}"; do
  mkdir "$work/$i"
  copies+=("$work/$i/$(basename "${originals[$i]}")")
  cp "${originals[$i]}" "${copies[$i]}"
done

env -u POKOPON_SIGN_PKCS12 -u POKOPON_SIGN_PASSWORD_FILE bash "$root/scripts/windows-sign.sh" "${copies[@]}" >"$work/unsigned.log" 2>&1 ||
  fail "the step without a certificate failed: $(cat "$work/unsigned.log")"
for i in "${!originals[@]}"; do
  cmp -s "${originals[$i]}" "${copies[$i]}" || fail "the step without a certificate changed ${originals[$i]}"
  grep -qxF "windows-sign: left ${copies[$i]} unsigned (no certificate given in POKOPON_SIGN_PKCS12)" "$work/unsigned.log" ||
    fail "the step without a certificate did not say it left ${originals[$i]} unsigned"
done

printf 'not the password\n' >"$work/wrong-password"
if POKOPON_SIGN_PKCS12="$work/certificate.p12" POKOPON_SIGN_PASSWORD_FILE="$work/wrong-password" \
  bash "$root/scripts/windows-sign.sh" "${copies[0]}" >/dev/null 2>&1; then
  fail "the step signed with a wrong password"
fi
cmp -s "$1" "${copies[0]}" || fail "the step with a wrong password changed $1"

POKOPON_SIGN_PKCS12="$work/certificate.p12" POKOPON_SIGN_PASSWORD_FILE="$work/password" \
  bash "$root/scripts/windows-sign.sh" "${copies[@]}" >"$work/signed.log" 2>&1 ||
  fail "the signing failed: $(cat "$work/signed.log")"
! grep -qF "$password" "$work/signed.log" || fail "the signing's output shows the password"
for i in "${!originals[@]}"; do
  osslsigncode verify -CAfile "$work/certificate.pem" -in "${copies[$i]}" >"$work/verify.log" 2>&1 ||
    fail "osslsigncode does not verify the signed ${originals[$i]}:
$(cat "$work/verify.log")"
  grep -qx 'Signature verification: ok' "$work/verify.log" || fail "no good signature on ${originals[$i]}: $(cat "$work/verify.log")"
  grep -qF 'CN=pokopon signing check' "$work/verify.log" || fail "${originals[$i]} is signed by another certificate"
done
echo "signing-check: $* signed and verified with a throwaway certificate, left unsigned without one"
