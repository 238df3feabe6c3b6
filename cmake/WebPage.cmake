# The browser build's programs: the page (starhive.js, .wasm and its preloaded data in
# page/) and, for node, the headless driver and the emblem painter.
find_program(STARHIVE_SYSTEM_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
find_program(STARHIVE_NODE node REQUIRED)
set(STARHIVE_PAGE_DIR ${PROJECT_BINARY_DIR}/page)
set(web_dir ${PROJECT_SOURCE_DIR}/app/web)
# Debian keeps emscripten's JavaScript modules in /usr/share/nodejs; its node fetches the
# .wasm with a fetch that cannot read files.
set(STARHIVE_NODE_RUN ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${STARHIVE_NODE} --no-experimental-fetch)
# SDL's browser audio calls two runtime functions the linker cannot see it use (a file:
# their names start with '$', which no shell passes through unharmed).
set(common_link -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -mtail-call
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library-funcs.json)

# The fonts: a subset of each face to the characters of the game's texts and tables.
set(font_dir ${PROJECT_BINARY_DIR}/page-data/fonts)
file(GLOB_RECURSE table_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/file/* ${PROJECT_SOURCE_DIR}/config/*)
set(noto /usr/share/fonts/opentype/noto)
add_custom_command(OUTPUT ${font_dir}/starhive-regular.otf ${font_dir}/starhive-bold.otf
  COMMAND ${STARHIVE_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tools/web/font_subset.py make --root ${PROJECT_SOURCE_DIR}
    --out ${font_dir} ${noto}/NotoSansCJK-Regular.ttc:2=starhive-regular.otf ${noto}/NotoSansCJK-Bold.ttc:2=starhive-bold.otf
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/web/font_subset.py ${table_files} starhive_app
  COMMENT "Cutting the fonts down to the game's characters")
add_custom_target(starhive_page_fonts DEPENDS ${font_dir}/starhive-regular.otf)

# The page.
add_executable(starhive web/PageMain.cpp)
target_link_libraries(starhive PRIVATE starhive_app)
target_compile_definitions(starhive PRIVATE STARHIVE_VERSION="${PROJECT_VERSION}")
set_target_properties(starhive PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${STARHIVE_PAGE_DIR})
add_dependencies(starhive starhive_page_fonts)
target_link_options(starhive PRIVATE ${common_link} -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lGL
  -sEXPORTED_RUNTIME_METHODS=['FS','ENV','ccall','UTF8ToString','stringToUTF8','lengthBytesUTF8']
  "SHELL:--pre-js ${web_dir}/saves.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/file@/file" "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/config@/config"
  "SHELL:--preload-file ${font_dir}@/fonts")
get_filename_component(icu_name ${STARHIVE_ICU_DATA} NAME)
target_link_options(starhive PRIVATE "SHELL:--preload-file ${STARHIVE_ICU_DATA}@/icu/${icu_name}")
set_property(TARGET starhive APPEND PROPERTY LINK_DEPENDS ${web_dir}/saves.js ${table_files})

# The headless driver and the emblem painter under node, on the real file system.
set(node_link ${common_link} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 "SHELL:--pre-js ${web_dir}/node-env.js")
add_executable(starhive_node main.cpp)
target_link_libraries(starhive_node PRIVATE starhive_app)
target_compile_definitions(starhive_node PRIVATE STARHIVE_VERSION="${PROJECT_VERSION}")
target_link_options(starhive_node PRIVATE ${node_link})
add_executable(starhive_icon ${PROJECT_SOURCE_DIR}/tools/icon/main.cpp)
target_link_libraries(starhive_icon PRIVATE game_art)
target_link_options(starhive_icon PRIVATE ${node_link})

# ICU's data beside the node programs, and a launcher that runs the driver as the desktop
# binary is run (scripts/bench_driver_max_load.py --binary build/web/starhive-node).
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/icu/${icu_name}
  COMMAND ${CMAKE_COMMAND} -E copy ${STARHIVE_ICU_DATA} ${PROJECT_BINARY_DIR}/icu/${icu_name} DEPENDS ${STARHIVE_ICU_DATA})
file(WRITE ${PROJECT_BINARY_DIR}/launcher/starhive-node "#!/bin/sh\nNODE_PATH=/usr/share/nodejs exec \
${STARHIVE_NODE} --no-experimental-fetch ${PROJECT_BINARY_DIR}/starhive_node.js --resources ${PROJECT_SOURCE_DIR} \"\$@\"\n")
file(COPY ${PROJECT_BINARY_DIR}/launcher/starhive-node DESTINATION ${PROJECT_BINARY_DIR}
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
add_custom_target(starhive_node_data ALL DEPENDS ${PROJECT_BINARY_DIR}/icu/${icu_name})
add_dependencies(starhive_node starhive_node_data)

# The emblem as the page's icon.
add_custom_command(OUTPUT ${STARHIVE_PAGE_DIR}/icons/192x192/apps/starhive.png
  COMMAND ${STARHIVE_NODE_RUN} $<TARGET_FILE:starhive_icon> ${STARHIVE_PAGE_DIR}/icons 192 512
  DEPENDS starhive_icon)
# The page around the canvas.
set(page_files index.html page.js page.css)
set(page_outputs)
foreach(f ${page_files})
  add_custom_command(OUTPUT ${STARHIVE_PAGE_DIR}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${web_dir}/page/${f} ${STARHIVE_PAGE_DIR}/${f}
    DEPENDS ${web_dir}/page/${f})
  list(APPEND page_outputs ${STARHIVE_PAGE_DIR}/${f})
endforeach()
add_custom_target(starhive_page ALL DEPENDS starhive ${page_outputs} ${STARHIVE_PAGE_DIR}/icons/192x192/apps/starhive.png)
