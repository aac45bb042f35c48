#!/usr/bin/env bash
# The soak: the sanitizer build for 10 minutes, then the Release build for an hour (figures in
# minutes: SANITIZER_MINUTES, RELEASE_MINUTES). Each prints a line per cycle and a summary; the
# sanitizer run also fails on a leak report at exit. Not part of `make test`.
#   tools/soak/soak.sh            (from the repository's root; logs in build-soak/)
set -euo pipefail
cd "$(dirname "$0")/../.."
sanitizer_minutes=${SANITIZER_MINUTES:-10}
release_minutes=${RELEASE_MINUTES:-60}
jobs=$(nproc)
mkdir -p build-soak

cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DCAVE_PAWS_SANITIZE=ON >/dev/null
cmake --build build -j"$jobs" --target cave-paws-soak >/dev/null
# The soak presses buttons through the test harness, so its Release build has the tests on.
cmake -S . -B build-soak/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-soak/release -j"$jobs" --target cave-paws-soak >/dev/null

status=0
echo "== sanitizer build, $sanitizer_minutes min"
ASAN_OPTIONS=detect_leaks=1 ./build/cave-paws-soak --minutes "$sanitizer_minutes" \
  >build-soak/sanitizer.out 2>build-soak/sanitizer.err || status=1
grep "soak summary" build-soak/sanitizer.out || status=1
if grep -q "LeakSanitizer" build-soak/sanitizer.err; then
  echo "leak report: see build-soak/sanitizer.err"
  status=1
fi
echo "== Release build, $release_minutes min"
./build-soak/release/cave-paws-soak --minutes "$release_minutes" >build-soak/release.out 2>build-soak/release.err || status=1
grep "soak summary" build-soak/release.out || status=1
exit $status
