#!/usr/bin/env bash
# Builds the program and its tests with the address and undefined-behaviour
# sanitizers in build-asan/ and runs every test there (or those the ctest
# options given select: -R test_platform); any report fails the run.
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
# Leaks are looked for too, in every program and in the children the tests
# start. An address or leak report goes to the log folder; an
# undefined-behaviour one, with both
# sanitizers in one program, goes to the program's output whatever log_path
# says: it stops the program there, which fails its test, and the output of
# every test is searched below for those of the tests that pass all the same
# (a child whose exit is not looked at).
export ASAN_OPTIONS=detect_leaks=1:log_path=$logs/asan
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
# A selection that matches no test (a misspelt -R) fails instead of passing empty.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j"${JOBS:-4}" "$@" || status=$?
reports=0
if compgen -G "$logs/*" > /dev/null; then
  cat "$logs"/* >&2
  reports=1
fi
# ctest keeps the whole output of every test of its last run, passed ones too.
output=Testing/Temporary/LastTest.log
if [ ! -f "$output" ]; then
  echo "sanitize: no $output to search" >&2
  exit 1
fi
if grep -qE 'runtime error:|ERROR: [A-Za-z]+Sanitizer' "$output"; then
  # Each report under the name of the test that printed it.
  awk '/^[0-9]+\/[0-9]+ Testing: / { test = $3 }
       /runtime error:|ERROR: [A-Za-z]+Sanitizer/ { print test ": " $0 }' "$output" >&2
  reports=1
fi
if [ "$reports" -ne 0 ]; then
  echo "sanitize: the reports above come from the tests" >&2
  exit 1
fi
exit "$status"
