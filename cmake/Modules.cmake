# One static library per folder, from every .cpp in it (not recursive), so that each
# subsystem builds and fails on its own. Each folder's CMakeLists.txt declares its module:
#   starhive_module(game_core PUBLIC engine_ui ... PRIVATE nlohmann_json::nlohmann_json)
# PUBLIC names what the folder's headers expose; everything else links PRIVATE.
# In the browser build a folder's web/ files stand in for the files of the same name: the
# browser's backends (no threads, no fontconfig, its own data folders).
function(starhive_backends list_var)
  if(NOT EMSCRIPTEN OR NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/web)
    return()
  endif()
  set(sources ${${list_var}})
  file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp)
  foreach(web ${web_sources})
    get_filename_component(name ${web} NAME)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    list(APPEND sources ${web})
  endforeach()
  set(${list_var} ${sources} PARENT_SCOPE)
endfunction()

function(starhive_module name)
  cmake_parse_arguments(M "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  starhive_backends(sources)
  if(NOT sources)
    set(stub ${PROJECT_BINARY_DIR}/empty/${name}.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "")
    endif()
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_PUBLIC} PRIVATE ${M_PRIVATE})
  # In a unity batch GCC takes each file for a header and warns of its anonymous-namespace types.
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter
    $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
