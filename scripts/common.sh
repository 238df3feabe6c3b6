# Shared by play.sh and test.sh: installs what is missing, then configures and builds.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${STARHIVE_BUILD_DIR:-$ROOT/build/release}"
BUILD_TYPE="${STARHIVE_BUILD_TYPE:-RelWithDebInfo}"
SANITIZE="${STARHIVE_SANITIZE:-OFF}"

PACKAGES=(build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsdl2-image-dev libbox2d-dev librecast-dev nlohmann-json3-dev zlib1g-dev libfontconfig-dev libgtest-dev
  libbenchmark-dev fonts-noto-cjk fonts-wqy-microhei)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then sudo="sudo"; else
      echo "Missing packages and not root: install them with apt-get: ${missing[*]}" >&2; exit 1
    fi
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

build() {
  install_missing
  # ccache, where installed, shares compiled objects between build folders and checkouts; paths
  # are taken relative to the checkout so two clones hit the same cache entries.
  local launcher=()
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DSTARHIVE_SANITIZE="$SANITIZE" \
      "${launcher[@]}"
  fi
  cmake --build "$BUILD_DIR" "$@"
}
