#!/usr/bin/env bash
# Installs what is missing, then: checks that every tracked C++ source is formatted as
# .clang-format says (first, so a format slip fails in seconds), builds and runs every test with
# warnings as errors (preset ci), and builds and runs every test under AddressSanitizer and
# UndefinedBehaviorSanitizer (preset asan). JOBS=N limits compiles and tests to N at a time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/install-deps.sh" --tests
jobs=${JOBS:-$(nproc)}

echo "== format: clang-format check"
unformatted=()
while IFS= read -r -d '' file; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')
if ((${#unformatted[@]})); then
    echo "Not formatted as .clang-format says (run clang-format -i on them):" >&2
    printf '    %s\n' "${unformatted[@]}" >&2
    exit 1
fi

echo "== ci: build and test (warnings as errors)"
cmake --preset ci >/dev/null
cmake --build --preset ci --parallel "$jobs"
ctest --preset ci --parallel "$jobs"

echo "== asan: build and test under the sanitizers"
cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "$jobs"
ctest --preset asan --parallel "$jobs"
echo "== all checks passed"
