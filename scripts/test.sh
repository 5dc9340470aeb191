#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test: the gcc build's
# whole suite, the same suites built with ASan + UBSan, then the fuzz target built with
# clang (ASan + UBSan) for a short run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
# The same suites built with ASan and UBSan, stopping at the first fault; gtest's test listing
# runs during the build, so the options hold from there on. The package was checked above.
export UBSAN_OPTIONS=print_stacktrace=1
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIVELMAR_SANITIZE=ON
cmake --build "$root/build-sanitize" -j"$(nproc)"
# The long run is left out: ASan holds freed memory back on purpose, so resident memory
# says nothing there, and the window suites take the same paths under LSan.
echo "Sanitizer run: leaving out the package check and the tests labelled long:"
ctest --test-dir "$root/build-sanitize" -N -L long | grep 'Test *#' || true
ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$(nproc)" -E '^debian_package$' -LE long
cmake -S "$root" -B "$root/build-fuzz" -DTIVELMAR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14
cmake --build "$root/build-fuzz" -j"$(nproc)" --target fuzz_readblock
ctest --test-dir "$root/build-fuzz" --output-on-failure -L fuzz
