#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# STARHIVE_SANITIZE=ON runs them in a Debug build with AddressSanitizer and UBSan.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
if [ "$SANITIZE" = "ON" ]; then
  BUILD_DIR="${STARHIVE_BUILD_DIR:-$ROOT/build/sanitize}"
  BUILD_TYPE=Debug
fi
PACKAGES=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}")
install_missing
# A build first made by the play command has no tests yet: configure again to add them.
if [ ! -f "$BUILD_DIR/build.ninja" ] || ! grep -q "test_support" "$BUILD_DIR/build.ninja"; then configure; fi
build
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" "$@"
