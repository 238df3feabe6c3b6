# The browser build's libraries: static archives that scripts/web/build-libs.sh built from
# Debian's source packages into STARHIVE_WEB_PREFIX. Each is named by its path (emscripten's
# own ports would download) under the same target names as the desktop's packages.
if(NOT STARHIVE_WEB_PREFIX)
  message(FATAL_ERROR "set STARHIVE_WEB_PREFIX to the prefix scripts/web/build-libs.sh prints")
endif()
set(P ${STARHIVE_WEB_PREFIX})
function(starhive_web_library target)
  add_library(${target} INTERFACE IMPORTED)
  set(libs)
  foreach(name ${ARGN})
    list(APPEND libs ${P}/lib/lib${name}.a)
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_INCLUDE_DIRECTORIES "${P}/include;${P}/include/SDL2")
endfunction()
starhive_web_library(SDL2::SDL2 SDL2)
starhive_web_library(ZLIB::ZLIB z)
starhive_web_library(SDL2_ttf::SDL2_ttf SDL2_ttf freetype z)
starhive_web_library(SDL2_mixer::SDL2_mixer SDL2_mixer)
starhive_web_library(SDL2_image::SDL2_image SDL2_image)
starhive_web_library(box2d::box2d box2d)
starhive_web_library(nlohmann_json::nlohmann_json)
# Static ICU takes its data from a file the page preloads (line breaking only).
starhive_web_library(ICU::uc icuuc icudata)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  starhive_web_library(recast::${lib} ${lib})
  set_property(TARGET recast::${lib} APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${P}/include/recastnavigation)
endforeach()
# The desktop's font lookup and data folders have browser backends (the web/ folders):
# these two stand for libraries the browser has no form of.
add_library(Fontconfig::Fontconfig INTERFACE IMPORTED)
add_library(PkgConfig::XDG_BASEDIR INTERFACE IMPORTED)
file(GLOB STARHIVE_ICU_DATA ${P}/share/icu/icudt*.dat)
# Coroutines hand over to each other by tail calls (WebAssembly's tail-call feature).
add_compile_options(-mtail-call)
# Debian's emcc runs its JavaScript tools with the machine's node, which must find the
# modules Debian keeps in /usr/share/nodejs.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
