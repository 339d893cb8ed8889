# libFuzzer on the asset request handler, run for a bounded time as a test. libFuzzer needs clang,
# so the target is compiled by clang++ directly, whichever compiler builds the rest.
set(TALLOWMERE_FUZZ_SECONDS 60 CACHE STRING "How long the fuzz test of the request handler runs")

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(tallowmere_fuzz_cxx "${CMAKE_CXX_COMPILER}")
else()
  find_program(TALLOWMERE_FUZZ_CXX NAMES clang++ clang++-16 clang++-15 clang++-14)
  set(tallowmere_fuzz_cxx "${TALLOWMERE_FUZZ_CXX}")
endif()

set(tallowmere_fuzz_flags -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
set(tallowmere_fuzz_ok FALSE)
if(tallowmere_fuzz_cxx)
  set(probe_dir "${CMAKE_CURRENT_BINARY_DIR}/fuzz_probe")
  file(MAKE_DIRECTORY "${probe_dir}")
  file(WRITE "${probe_dir}/probe.cpp"
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
  execute_process(
    COMMAND "${tallowmere_fuzz_cxx}" ${tallowmere_fuzz_flags} probe.cpp -o probe
    WORKING_DIRECTORY "${probe_dir}" RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
  if(probe_result EQUAL 0)
    set(tallowmere_fuzz_ok TRUE)
  endif()
endif()

if(NOT tallowmere_fuzz_ok)
  message(STATUS "clang with libFuzzer not found: the fuzz test of the request handler is skipped")
  return()
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(TALLOWMERE_FUZZ_BROTLI REQUIRED libbrotlidec)
get_filename_component(shell_src "${CMAKE_CURRENT_SOURCE_DIR}/../../src" ABSOLUTE)
get_target_property(fixture_cpp tallowmere_fixture_basic_assets TALLOWMERE_GENERATED_SOURCE)
get_filename_component(fixture_dir "${fixture_cpp}" DIRECTORY)
set(fuzz_sources
  "${CMAKE_CURRENT_SOURCE_DIR}/fuzz_asset_request.cpp"
  "${shell_src}/context/asset_path.cpp"
  "${shell_src}/context/asset_response.cpp"
  "${shell_src}/context/brotli_stream.cpp"
  "${shell_src}/context/content_type.cpp"
  "${shell_src}/context/embedded_assets.cpp"
  "${shell_src}/context/siphash.cpp"
  "${fixture_cpp}")
# Any header of the context may change what the handler does: all of them are inputs.
file(GLOB fuzz_headers CONFIGURE_DEPENDS "${shell_src}/context/*.hpp")
# The file name differs from the target name: Ninja cannot have both under one path.
set(fuzz_exe "${CMAKE_CURRENT_BINARY_DIR}/asset_request_fuzzer")
add_custom_command(
  OUTPUT "${fuzz_exe}"
  COMMAND "${tallowmere_fuzz_cxx}" ${tallowmere_fuzz_flags} -Wall -Wextra -Wpedantic -Wno-overlength-strings
          "-I${shell_src}" "-I${fixture_dir}" ${fuzz_sources} ${TALLOWMERE_FUZZ_BROTLI_LDFLAGS} -o "${fuzz_exe}"
  DEPENDS ${fuzz_sources} ${fuzz_headers}
  COMMENT "Building the fuzz target of the request handler with ${tallowmere_fuzz_cxx}"
  VERBATIM)
add_custom_target(fuzz_asset_request ALL DEPENDS "${fuzz_exe}")

# A fresh corpus each run, seeded from the repository; the repository is never written.
set(corpus "${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus")
add_test(NAME fuzz_asset_request
  COMMAND sh -c "rm -rf '${corpus}' && mkdir -p '${corpus}' && cp '${CMAKE_CURRENT_SOURCE_DIR}'/fuzz_seeds/* '${corpus}' && exec '${fuzz_exe}' -max_total_time=${TALLOWMERE_FUZZ_SECONDS} -max_len=4096 -rss_limit_mb=2048 -print_final_stats=1 -dict='${CMAKE_CURRENT_SOURCE_DIR}/fuzz.dict' '${corpus}'")
set_tests_properties(fuzz_asset_request PROPERTIES LABELS fuzz TIMEOUT 900)
