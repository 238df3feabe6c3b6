#!/usr/bin/env bash
# Installs what is missing, builds and starts the game in a window.
# Extra arguments go to the game (see --help).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build --target starhive starhive_resources
exec "$BUILD_DIR/starhive" "$@"
