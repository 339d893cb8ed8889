# The Windows resource script, compiled with mingw-w64's resource compiler when it is installed.
find_program(TALLOWMERE_WINDRES NAMES x86_64-w64-mingw32-windres windres)
find_program(TALLOWMERE_CPP NAMES cpp)
if(NOT TALLOWMERE_WINDRES OR NOT TALLOWMERE_CPP)
  message(STATUS "mingw-w64 windres not found: the resource script test is skipped")
  return()
endif()

get_filename_component(resources "${CMAKE_CURRENT_SOURCE_DIR}/../../resources" ABSOLUTE)
set(res_file "${CMAKE_CURRENT_BINARY_DIR}/tallowmere.res")
add_custom_command(
  OUTPUT "${res_file}"
  COMMAND "${TALLOWMERE_WINDRES}" "--preprocessor=${TALLOWMERE_CPP}" --preprocessor-arg=-P
          "--include-dir=${TALLOWMERE_ICON_DIR}" "--include-dir=${resources}"
          -O res -i "${resources}/tallowmere.rc" -o "${res_file}"
  DEPENDS "${resources}/tallowmere.rc" "${resources}/tallowmere.manifest" "${TALLOWMERE_ICON_DIR}/icon.ico" tallowmere_icons
  COMMENT "Compiling the Windows resource script"
  VERBATIM)
add_custom_target(tallowmere_windows_resources ALL DEPENDS "${res_file}")

add_executable(resource_script_tests resource_script_test.cpp png_reader.cpp)
target_link_libraries(resource_script_tests PRIVATE tallowmere_context ZLIB::ZLIB GTest::gtest_main)
target_compile_definitions(resource_script_tests PRIVATE TALLOWMERE_RES_FILE="${res_file}")
add_dependencies(resource_script_tests tallowmere_windows_resources)
gtest_discover_tests(resource_script_tests PROPERTIES LABELS unit TIMEOUT 60 DISCOVERY_TIMEOUT 30)
