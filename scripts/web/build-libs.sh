#!/usr/bin/env bash
# Builds the libraries the browser build links, from Debian's source packages, with Debian's
# emscripten, into a cache folder outside the checkout keyed by their versions: only the first
# run pays. Prints the prefix on its last line.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$HERE/web-common.sh"

web_install_packages
web_enable_source_packages

# Source package -> the version Debian has now: the cache key follows them, the toolchain
# and this script.
SOURCES=(libsdl2 zlib freetype libsdl2-ttf libsdl2-mixer libsdl2-image box2d recastnavigation nlohmann-json3 icu)
key_text="emscripten $(dpkg-query -W -f='${Version}' emscripten)"
for s in "${SOURCES[@]}"; do
  v="$(apt-cache showsrc "$s" | awk '/^Version:/{print $2; exit}')"
  [ -n "$v" ] || { echo "no source package $s (is the deb-src entry there?)" >&2; exit 1; }
  key_text+=" $s=$v"
done
key_text+=" script=$(sha256sum < "$HERE/build-libs.sh" | cut -c1-12)"
KEY="$(printf '%s' "$key_text" | sha256sum | cut -c1-16)"
CACHE="$WEB_CACHE_ROOT/$KEY"
PREFIX="$CACHE/prefix"
if [ -f "$CACHE/done" ]; then echo "$PREFIX"; exit 0; fi
mkdir -p "$CACHE/src" "$PREFIX"
printf '%s\n' "$key_text" > "$CACHE/key.txt"
JOBS="${WEB_LIB_JOBS:-$(nproc)}"

# fetch NAME: unpacks Debian's source package NAME, prints its folder.
fetch() {
  local dir="$CACHE/src/$1"
  if [ ! -d "$dir/tree" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && apt-get source -qq "$1" >/dev/null 2>&1 || apt-get source -qq "$1" >&2)
    local tree
    tree="$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1)"
    mv "$tree" "$dir/tree"
  fi
  echo "$dir/tree"
}
step() { [ -f "$CACHE/$1.built" ] && return 0; echo "== $1" >&2; local t=$SECONDS; "build_$1"; touch "$CACHE/$1.built"; echo "== $1: $((SECONDS - t)) s" >&2; }
CMAKE_COMMON=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX"
  -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
cmake_lib() { # cmake_lib SRC BUILD [options...]
  local src="$1" bld="$2"; shift 2
  emcmake cmake -S "$src" -B "$bld" "${CMAKE_COMMON[@]}" "$@" >"$bld.log" 2>&1 || { tail -30 "$bld.log" >&2; return 1; }
  cmake --build "$bld" -j"$JOBS" >>"$bld.log" 2>&1 || { tail -30 "$bld.log" >&2; return 1; }
  cmake --install "$bld" >>"$bld.log" 2>&1
}

build_zlib() {
  local s; s="$(fetch zlib)"
  # Its CMake wants a Windows resource file Debian drops; the plain configure does.
  (cd "$s" && emconfigure ./configure --static --prefix="$PREFIX" >/dev/null && emmake make -j"$JOBS" libz.a >/dev/null && emmake make install >/dev/null)
}
build_libsdl2() {
  local s; s="$(fetch libsdl2)"
  cmake_lib "$s" "$CACHE/src/libsdl2/build" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}
build_freetype() {
  local s; s="$(fetch freetype)"
  # Against our zlib: its own copy collides with it at link time.
  cmake_lib "$s" "$CACHE/src/freetype/build" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$PREFIX"
}
build_libsdl2-ttf() {
  local s; s="$(fetch libsdl2-ttf)"
  cmake_lib "$s" "$CACHE/src/libsdl2-ttf/build" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_INSTALL=ON -DSDL2TTF_BUILD_SHARED_LIBS=OFF
}
build_libsdl2-mixer() {
  local s; s="$(fetch libsdl2-mixer)"
  # The game's sounds are synthesised WAV: every decoder else stays out.
  cmake_lib "$s" "$CACHE/src/libsdl2-mixer/build" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_INSTALL=ON -DSDL2MIXER_BUILD_SHARED_LIBS=OFF
}
build_libsdl2-image() {
  local s; s="$(fetch libsdl2-image)"
  cmake_lib "$s" "$CACHE/src/libsdl2-image/build" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_INSTALL=ON -DSDL2IMAGE_BUILD_SHARED_LIBS=OFF
}
build_box2d() {
  local s; s="$(fetch box2d)"
  cmake_lib "$s" "$CACHE/src/box2d/build" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}
build_recastnavigation() {
  local s; s="$(fetch recastnavigation)"
  cmake_lib "$s" "$CACHE/src/recastnavigation/build" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF
}
build_nlohmann-json3() {
  local s; s="$(fetch nlohmann-json3)"
  cmake_lib "$s" "$CACHE/src/nlohmann-json3/build" -DJSON_BuildTests=OFF -DJSON_Install=ON
}
# ICU: only the common library (line breaking lives there), compiled straight from its
# sources; its data is cut down to what a line-break iterator loads.
build_icu() {
  local s; s="$(fetch icu)/source"
  local out="$CACHE/src/icu/build"; mkdir -p "$out/obj" "$PREFIX/include/unicode" "$PREFIX/lib" "$PREFIX/share/icu"
  local flags=(-O2 -std=c++17 -DU_COMMON_IMPLEMENTATION -DU_STATIC_IMPLEMENTATION -DU_ATTRIBUTE_DEPRECATED=
    -DUCONFIG_NO_LEGACY_CONVERSION=1 -DU_CHARSET_IS_UTF8=1 -DU_HAVE_ATOMIC=1 -DU_DISABLE_RENAMING=0 -I"$s/common")
  find "$s/common" -maxdepth 1 -name '*.cpp' -print0 |
    xargs -0 -P"$JOBS" -I{} sh -c 'em++ "$@" -c "$0" -o "'"$out"'/obj/$(basename "$0" .cpp).o"' {} "${flags[@]}"
  em++ "${flags[@]}" -c "$s/stubdata/stubdata.cpp" -o "$out/stubdata.o"
  rm -f "$PREFIX/lib/libicuuc.a" "$PREFIX/lib/libicudata.a"
  emar rcs "$PREFIX/lib/libicuuc.a" "$out"/obj/*.o
  emar rcs "$PREFIX/lib/libicudata.a" "$out/stubdata.o"
  cp "$s"/common/unicode/*.h "$PREFIX/include/unicode/"
  # The data: the line-break rules and the index that finds them, nothing else.
  local full; full="$(find "$s/data/in" -name 'icudt*l.dat' | head -1)"
  local name; name="$(basename "$full" .dat)"
  icupkg -l "$full" | grep -E '^(res_index\.res|brkitr/(res_index|root|zh|zh_Hant)\.res|brkitr/line[a-z_]*\.brk)$' > "$out/items.txt"
  rm -rf "$out/items" && mkdir -p "$out/items"
  icupkg --ignore-deps -x "$out/items.txt" -d "$out/items" "$full"
  icupkg --ignore-deps -tl -s "$out/items" -a "$out/items.txt" new "$PREFIX/share/icu/$name.dat"
}

for s in "${SOURCES[@]}"; do step "$s"; done
touch "$CACHE/done"
echo "$PREFIX"
