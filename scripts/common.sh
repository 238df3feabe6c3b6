# Shared by play.sh and test.sh: installs what is missing, then configures and builds.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${STARHIVE_BUILD_DIR:-$ROOT/build/release}"
BUILD_TYPE="${STARHIVE_BUILD_TYPE:-RelWithDebInfo}"
SANITIZE="${STARHIVE_SANITIZE:-OFF}"

# What building and playing the game needs (lld: the faster linker, used where installed).
PLAY_PACKAGES=(build-essential cmake ninja-build lld pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsdl2-image-dev libbox2d-dev librecast-dev nlohmann-json3-dev zlib1g-dev libfontconfig-dev libxdg-basedir-dev
  libicu-dev fonts-noto-cjk fonts-wqy-microhei)
# What the test command needs on top: the test and benchmark libraries, and the checkers of
# the desktop entry, the AppStream file and the Debian package, Python for the content
# generator, whose tables a test compares with file/, and Xvfb and xdotool for the window's
# benchmark scripts.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev desktop-file-utils appstream lintian python3 xvfb xdotool)
PACKAGES=("${PLAY_PACKAGES[@]}")

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    # sudo only where it can ask (a terminal) or needs no password.
    if command -v sudo >/dev/null && { [ -t 0 ] || sudo -n true 2>/dev/null; }; then sudo="sudo"; else
      echo "Missing Debian packages; as root run:" >&2
      echo "  apt-get install -y ${missing[*]}" >&2
      exit 1
    fi
  fi
  echo "Installing: ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# configure [cmake options...]: (re)configures when there is no build yet or when asked.
configure() {
  # ccache, where installed, shares compiled objects between build folders and checkouts; paths
  # are taken relative to the checkout so two clones hit the same cache entries.
  local launcher=()
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DSTARHIVE_SANITIZE="$SANITIZE" \
    "${launcher[@]}" >/dev/null
}

build() {
  install_missing
  [ -f "$BUILD_DIR/build.ninja" ] || configure
  cmake --build "$BUILD_DIR" "$@"
}
