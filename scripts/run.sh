#!/usr/bin/env bash
# Starts one program: orvane (default), lisket, pesmor, brumel. Checks the name and the display
# first, then installs what is missing and builds that program alone. The name may be written in
# any case ("Orvane"); JOBS=N limits the build to N parallel compiles.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-orvane}
program=${program,,}
case "$program" in
    orvane) target=orvane exe="$root/build/orvane/Orvane" ;;
    lisket) target=lisket exe="$root/build/lisket/Lisket" ;;
    pesmor) target=pesmor exe="$root/build/pesmor/Pesmor" ;;
    brumel) target=brumel exe="$root/build/brumel/Brumel" ;;
    *) echo "Unknown program: ${1} (this build has: orvane, lisket, pesmor, brumel)" >&2; exit 2 ;;
esac
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found. Start it on a desktop, or in a virtual display:" >&2
    command -v xvfb-run >/dev/null ||
        echo "    bash scripts/install-deps.sh    # installs xvfb-run with the build's packages" >&2
    echo "    xvfb-run -a bash scripts/run.sh $program" >&2
    exit 1
fi
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$target"
exec "$exe"
