#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
scripts/check-format.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMVEX_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
# The engine tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
if [ "${NUMVEX_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUMVEX_SANITIZE=ON -DNUMVEX_WERROR=ON -DNUMVEX_WITH_VIEWS=OFF \
    -DNUMVEX_WITH_BENCH=OFF >/dev/null
  cmake --build build-asan -j"$jobs" --target engine_tests
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -E '^(code_layout|cli_exit_codes|cli_download|ts_check_.*)$'
fi
