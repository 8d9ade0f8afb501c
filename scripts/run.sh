#!/usr/bin/env bash
# Installs what is missing, builds, and starts one program: orvane (default), lisket, pesmor, brumel.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-orvane}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
case "$program" in
    orvane) exe="$root/build/orvane/Orvane" ;;
    lisket) exe="$root/build/lisket/Lisket" ;;
    *) echo "Unknown program: $program (this build has: orvane, lisket)" >&2; exit 2 ;;
esac
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found. Start it on a desktop, or in a virtual display:" >&2
    echo "    xvfb-run -a $exe" >&2
    exit 1
fi
exec "$exe"
