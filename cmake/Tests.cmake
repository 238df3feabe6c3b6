# One test program per folder of tests/ (tests/engine/scene -> test_engine_scene), linked
# against everything, so a broken folder does not stop the others from building.
file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
set(test_dirs "")
foreach(src ${test_sources})
  get_filename_component(d ${src} DIRECTORY)
  if(NOT d MATCHES "/tests/support$")
    list(APPEND test_dirs ${d})
  endif()
endforeach()
list(REMOVE_DUPLICATES test_dirs)
file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp)
add_library(test_support STATIC ${support_sources} ${CMAKE_CURRENT_BINARY_DIR}/empty/test_support.cpp)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/empty/test_support.cpp "")
target_include_directories(test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/tests)
target_link_libraries(test_support PUBLIC game_assembly GTest::gtest)
target_compile_definitions(test_support PUBLIC
  STARHIVE_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
  STARHIVE_BINARY="$<TARGET_FILE:starhive>"
  STARHIVE_BUILD_DIR="${CMAKE_CURRENT_BINARY_DIR}"
  STARHIVE_CMAKE="${CMAKE_COMMAND}")
foreach(d ${test_dirs})
  file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR}/tests ${d})
  string(REPLACE "/" "_" tname "test_${rel}")
  file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
  add_executable(${tname} ${srcs})
  target_link_libraries(${tname} PRIVATE test_support starhive_app GTest::gtest_main)
  # The simulator's arithmetic is tested in-process too.
  if(tname STREQUAL "test_tools_sim")
    target_sources(${tname} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tools/simulate/CampaignFigures.cpp
                                    ${CMAKE_CURRENT_SOURCE_DIR}/tools/simulate/OreHunt.cpp)
  endif()
  # A fixture in an anonymous namespace is fine in a test file; batched into one unity
  # source, GCC takes the file for a header and warns about it.
  target_compile_options(${tname} PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-subobject-linkage)
  add_dependencies(${tname} starhive starhive_resources starhive_desktop_files)
  if(TARGET starhive_simulate)
    add_dependencies(${tname} starhive_simulate)
  endif()
  # One CTest entry per program: its tests share one process, so the pictures and sounds
  # made once per program serve all of them.
  add_test(NAME ${tname} COMMAND ${tname} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${tname} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endforeach()

# file/ holds exactly what the content generator makes from its model and config/growth.json.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME content_tables COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/content/generate.py --check)
# No include breaks the layers (engine < art < core < subsystems < game < app, libraries in their backends).
add_test(NAME include_layers COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/layers/check_includes.py)
add_test(NAME include_layers_rules COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/layers/check_includes.py --self-test)

# The desktop entry and the AppStream file pass Debian's own checkers, where installed.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop_entry COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_CURRENT_SOURCE_DIR}/dist/starhive.desktop)
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  add_test(NAME appstream_metainfo COMMAND ${APPSTREAMCLI} validate --no-net
    ${CMAKE_CURRENT_BINARY_DIR}/dist/io.github.starhive.Starhive.metainfo.xml)
endif()
# The Debian package builds and lintian finds no error in it.
find_program(LINTIAN lintian)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(LINTIAN AND DPKG_SHLIBDEPS)
  set(package_dir ${CMAKE_CURRENT_BINARY_DIR}/package-test)
  add_test(NAME debian_package COMMAND sh -c
    "rm -rf '${package_dir}' && ${CMAKE_CPACK_COMMAND} --config '${CMAKE_CURRENT_BINARY_DIR}/CPackConfig.cmake' -G DEB -B '${package_dir}' >/dev/null && ${LINTIAN} --fail-on error '${package_dir}'/*.deb")
endif()

file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
if(bench_sources)
  add_executable(starhive_bench ${bench_sources})
  target_link_libraries(starhive_bench PRIVATE test_support benchmark::benchmark_main)
endif()
