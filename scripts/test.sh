#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then a short run of each
# fuzz target where clang is installed (scripts/fuzz.sh).
# STARHIVE_SANITIZE=ON runs the tests in a Debug build with AddressSanitizer, LeakSanitizer
# and UBSan instead; a finding fails its test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
if [ "$SANITIZE" = "ON" ]; then
  BUILD_DIR="${STARHIVE_BUILD_DIR:-$ROOT/build/sanitize}"
  BUILD_TYPE=Debug
  export ASAN_OPTIONS="detect_leaks=1"
  export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  # SDL's software renderer, without a GL-backed window surface: Mesa's drivers, which SDL
  # loads and unloads, leak where LeakSanitizer can no longer name them.
  export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
  # The crash test restarts the game at each fault point; under the sanitizers every fourth
  # of the release run's points (every twelfth) keeps this run to minutes.
  export STARHIVE_CRASH_STRIDE="${STARHIVE_CRASH_STRIDE:-12}"
fi
PACKAGES=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}")
install_missing
# A build first made by the play command has no tests yet: configure again to add them.
if [ ! -f "$BUILD_DIR/build.ninja" ] || ! grep -q "test_support" "$BUILD_DIR/build.ninja"; then configure; fi
build
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
(cd "$BUILD_DIR" && ctest --output-on-failure -j "$(nproc)" "$@")
if [ "$SANITIZE" != "ON" ]; then "$ROOT/scripts/fuzz.sh" "${STARHIVE_FUZZ_SECONDS:-5}"; fi
