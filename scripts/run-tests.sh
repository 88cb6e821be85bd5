#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the release build
# (each case on its own, then each test executable whole), the fuzz targets for a bounded time, then the AddressSanitizer and the
# ThreadSanitizer builds, where CTest runs each test executable whole.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen

echo "== images"
# The images are drawn by the scripts under tools/: what they draw must be what is committed,
# which only a git checkout can tell.
if ! git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  echo "the image check needs a git checkout to compare resources/images with" >&2
  exit 1
fi
for script in tools/images_*.py; do python3 "$script"; done
changes=$(git status --porcelain -- resources/images)
if [ -n "$changes" ]; then
  git status --short -- resources/images
  echo "resources/images differs from what tools/ draws" >&2
  exit 1
fi

echo "== layer check"; python3 tools/check_layers.py

echo "== format"
# Every C++ source follows .clang-format.
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror; then
  echo "the sources above differ from .clang-format: run clang-format -i on them" >&2
  exit 1
fi

# Every build is one of CMakePresets.json's. The tests of one build spend most of their time
# waiting on timers and dialogs, so they run in the background beside the next build; their
# output is shown when they end.
background_pid=
background_log=
in_background() { # in_background <log> <command...>
  background_log=$1
  shift
  ("$@") > "$background_log" 2>&1 &
  background_pid=$!
}
background_done() {
  local status=0
  wait "$background_pid" || status=$?
  cat "$background_log"
  [ "$status" -eq 0 ] || exit "$status"
}

release_tests() {
  # CTest runs each case in a process of its own; beside it each executable runs all its cases in
  # one process, side by side, so a case that leans on what an earlier one left behind fails; twice
  # as many executables run whole as there are cores.
  echo "== release tests: each case on its own, and each test executable run whole"
  local whole=build/release/whole
  rm -rf "$whole"
  mkdir -p "$whole"
  find build/release/bin -maxdepth 1 -type f -name '*Test' -perm -u+x -print0 | sort -z |
    xargs -0 -r -P "$((jobs * 2))" -I{} sh -c \
      'name=$(basename "$1"); timeout 300 "$1" > "$2/$name.log" 2>&1 || echo "$name" >> "$2/failed"' _ {} "$whole" &
  local whole_pid=$!
  local cases=0
  ctest --preset release -j "$jobs" --timeout 300 || cases=$?
  wait "$whole_pid"
  if [ -s "$whole/failed" ]; then
    for name in $(sort "$whole/failed"); do
      echo "-- $name failed when run whole:"
      tail -60 "$whole/$name.log"
    done
    exit 1
  fi
  echo "-- $(find "$whole" -name '*.log' | wc -l) test executables passed when run whole"
  [ "$cases" -eq 0 ] || exit "$cases"
}

echo "== release build"
cmake --preset release
cmake --build --preset release -j "$jobs"

echo "== translations"
# Each layer's lupdate target must leave its committed .ts files as they are: a text added to the
# sources without its translations, or one dropped, shows here as a change.
lupdate_targets=$(ninja -C build/release -t targets all | sed -n 's/^\([A-Za-z0-9_]*_lupdate\):.*/\1/p')
if [ -z "$lupdate_targets" ]; then
  echo "the release build has no lupdate targets" >&2
  exit 1
fi
# shellcheck disable=SC2086
if ! cmake --build --preset release --target $lupdate_targets > build/release/lupdate.log 2>&1; then
  cat build/release/lupdate.log
  exit 1
fi
changes=$(git status --porcelain -- resources/translations)
if [ -n "$changes" ]; then
  git status --short -- resources/translations
  git diff --stat -- resources/translations
  echo "the lupdate targets changed resources/translations: commit the texts with their translations" >&2
  exit 1
fi
# lupdate adds a new text unfinished: committed so, it shows in English on the Chinese screens.
if grep -n -B2 'type="unfinished"' resources/translations/zh/*.ts; then
  echo "resources/translations/zh has texts without their translations" >&2
  exit 1
fi

in_background build/release-tests.log release_tests

echo "== fuzz targets"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
background_done
# The targets run side by side, each on one core, for the same bounded time.
pids=()
names=()
for target in build/fuzz/bin/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  # Every target starts from seeds that reach its parser, and from its dictionary when it has one.
  seeds="fuzz/corpus/${name#fuzz_}"
  if [ -z "$(ls -A "$seeds" 2>/dev/null)" ]; then
    echo "$name has no seeds in $seeds" >&2
    exit 1
  fi
  dict=()
  [ -f "fuzz/${name#fuzz_}.dict" ] && dict=(-dict="fuzz/${name#fuzz_}.dict")
  # The font cache fontconfig keeps for the process is no leak (tests/lsan.supp).
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
    "$target" -max_total_time="${VISTREL_FUZZ_SECONDS:-20}" -timeout=10 -rss_limit_mb=2048 "${dict[@]}" \
    -artifact_prefix="build/fuzz/$name-" "$corpus" "$seeds" > "build/fuzz/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    echo "-- $name: $(grep -E '^Done [0-9]+ runs' "build/fuzz/$name.log" || tail -1 "build/fuzz/$name.log")"
  else
    echo "-- $name failed:"
    tail -50 "build/fuzz/$name.log"
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1

echo "== sanitizer build"
# The thread sanitizer's suppressions may only name Qt's libraries: a report with a project frame
# is mended.
if grep -v -E '^[[:space:]]*(#|$)' tests/tsan.supp | grep -v -E '^[a-z_]+:libQt6[A-Za-z]+\.so(\.6)?$'; then
  echo "tests/tsan.supp may only name Qt's libraries" >&2
  exit 1
fi
# Each CTest test of the sanitizer builds is one test executable run whole (VISTREL_TEST_WHOLE).
cmake --preset sanitizer
cmake --build --preset sanitizer -j "$jobs"
in_background build/sanitizer-tests.log ctest --preset sanitizer -j "$jobs" --timeout 600

echo "== thread sanitizer build"
cmake --preset tsan
cmake --build --preset tsan -j "$jobs"
background_done
ctest --preset tsan -j "$jobs" --timeout 600
