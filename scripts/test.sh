#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
scripts/check-format.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMVEX_WERROR=ON -DNUMVEX_UNITY_TESTS=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
if [ "${NUMVEX_SKIP_SANITIZE:-0}" != 1 ]; then
  # The engine tests once more under AddressSanitizer and UndefinedBehaviorSanitizer (GCC 12 warns falsely
  # of uninitialised values inside <regex> at -O1 with the sanitizers; the window tests
  # too with NUMVEX_SANITIZE_VIEWS=1: they double the time of the run).
  views=OFF
  if [ "${NUMVEX_SANITIZE_VIEWS:-0}" = 1 ]; then views=ON; fi
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1 -Wno-maybe-uninitialized" -DNUMVEX_SANITIZE=ON \
    -DNUMVEX_WERROR=ON -DNUMVEX_WITH_VIEWS=$views -DNUMVEX_WITH_BENCH=OFF -DNUMVEX_UNITY_TESTS=ON >/dev/null
  cmake --build build-asan -j"$jobs" --target test_programs
  ctest --test-dir build-asan --output-on-failure -j"$jobs" \
    -E '^(code_layout|cli_exit_codes|cli_download|ts_check_.*|parallel_tests)$'
  # The filter passes and full-set builds split across threads, under ThreadSanitizer.
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" \
    -DNUMVEX_SANITIZE_THREAD=ON -DNUMVEX_WERROR=ON -DNUMVEX_WITH_VIEWS=OFF -DNUMVEX_WITH_BENCH=OFF >/dev/null
  cmake --build build-tsan -j"$jobs" --target parallel_tests
  TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -R '^parallel_tests$'
fi
