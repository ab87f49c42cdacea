#!/bin/sh
# Installs those of the named Debian packages that are missing, and says so.
set -eu

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system; assuming that these are installed: $*"
    exit 0
fi

missing=
for package in "$@"; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
        missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing missing Debian packages:$missing"
if [ "$(id -u)" = 0 ]; then asRoot=; else asRoot=sudo; fi
$asRoot apt-get update -qq
# shellcheck disable=SC2086
$asRoot env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
