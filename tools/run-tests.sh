#!/usr/bin/env bash
# Builds the suite and runs every test: first the normal build, then a Debug build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Database tests run on SQLite, and on PostgreSQL
# too when TELVO_TEST_PG names a server (an ODBC connect string; .ci/run sets it).
# TELVO_SKIP_SANITIZE=1 leaves the sanitizer build out.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup-debian.sh"
jobs=$(nproc)

run() {
  local dir=$1; shift
  cmake -S "$top" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
}

export QT_QPA_PLATFORM=offscreen
if [ "${TELVO_SKIP_SANITIZE:-0}" != 1 ]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$top/tools/lsan.supp:print_suppressions=0 \
    run "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTELVO_SANITIZE=ON -DTELVO_BENCH=OFF -DTELVO_TESTS=ON
fi
run "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELVO_TESTS=ON
