#!/usr/bin/env bash
# Configures and builds into build/: the targets named (e.g. `brumel`), or everything. JOBS=N limits
# the build to N parallel compiles (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --parallel "${JOBS:-$(nproc)}" "${targets[@]}"
