#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the release build,
# the fuzz targets for a bounded time, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen

echo "== images"
# The images are drawn by the scripts under tools/: what they draw must be what is committed.
for script in tools/images_*.py; do python3 "$script"; done
if [ -n "$(git status --porcelain -- resources/images)" ]; then
  git status --short -- resources/images
  echo "resources/images differs from what tools/ draws" >&2
  exit 1
fi

echo "== release build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVISTREL_WERROR=ON
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs" --timeout 300

echo "== fuzz targets"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVISTREL_FUZZ=ON -DVISTREL_TESTS=OFF -DVISTREL_BENCH=OFF
cmake --build build/fuzz -j "$jobs"
for target in build/fuzz/bin/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds="fuzz/corpus/${name#fuzz_}"
  [ -d "$seeds" ] || seeds=""
  echo "-- $name"
  "$target" -max_total_time="${VISTREL_FUZZ_SECONDS:-20}" -timeout=10 -rss_limit_mb=2048 "$corpus" $seeds \
    > "build/fuzz/$name.log" 2>&1 || { tail -50 "build/fuzz/$name.log"; exit 1; }
  tail -2 "build/fuzz/$name.log"
done

echo "== sanitizer build"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVISTREL_SANITIZE=ON -DVISTREL_BENCH=OFF -DVISTREL_WERROR=ON
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan --output-on-failure -j "$jobs" --timeout 600
