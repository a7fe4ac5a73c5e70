#!/usr/bin/env bash
# Builds the program and its tests with the address and undefined-behaviour
# sanitizers in build-asan/ and runs every test there; any report fails the run.
# Not part of test.sh: a cold build takes far longer than the usual one.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" -DTRIVANTA_UNITY=ON
fi
cmake --build build-asan -j"${JOBS:-4}"
cd build-asan
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# Qt's own allocations kept until exit would drown the leak report.
export ASAN_OPTIONS=detect_leaks=0:log_path=$logs/asan
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=0:log_path=$logs/ubsan
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"${JOBS:-4}" || status=$?
if compgen -G "$logs/*" > /dev/null; then
  cat "$logs"/* >&2
  echo "sanitize: the reports above come from the tests" >&2
  exit 1
fi
exit "$status"
