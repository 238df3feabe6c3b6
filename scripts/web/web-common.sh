# Shared by the browser build's scripts: the Debian packages they need and where the built
# libraries are kept.
# Debian's emcc runs its JavaScript tools with the machine's node, which must find the
# modules Debian keeps there.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
WEB_CACHE_ROOT="${STARHIVE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/starhive-web}"
# emscripten and the tools that make the page's data; Chromium for the browser test.
WEB_PACKAGES=(emscripten dpkg-dev icu-devtools fonttools python3-fonttools fonts-noto-cjk chromium nodejs npm ninja-build cmake)

web_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
web_install_packages() {
  local missing=()
  for p in "${WEB_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # The machine's own Node.js may come from elsewhere: take it when there is one.
  if command -v node >/dev/null; then
    local kept=(); for p in "${missing[@]}"; do [ "$p" = nodejs ] || [ "$p" = npm ] || kept+=("$p"); done
    missing=("${kept[@]}")
  fi
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}" >&2
  web_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  web_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
# apt-get source needs a deb-src entry: the same archive and suites as the binary one.
web_enable_source_packages() {
  local list=/etc/apt/sources.list.d/starhive-deb-src.sources
  if [ ! -f "$list" ]; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | web_as_root tee "$list" >/dev/null
    else
      grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | web_as_root tee "${list%.sources}.list" >/dev/null
    fi
    web_as_root apt-get update -qq
  fi
}
