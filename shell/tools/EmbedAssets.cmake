# tallowmere_embed_assets(TARGET_NAME DIST_DIR [SYMBOL name])
# Generates constant C++ data for every file below DIST_DIR (Brotli streams, perfect hash, script
# hashes) and builds it as the static library TARGET_NAME. The data is reachable as
# tallowmere::embedded::<name> (default: application_assets, the one the program links),
# declared in the generated header "<TARGET_NAME>.hpp".
include_guard(GLOBAL)

function(tallowmere_embed_assets target_name dist_dir)
  cmake_parse_arguments(ARG "" "SYMBOL" "" ${ARGN})
  if(NOT ARG_SYMBOL)
    set(ARG_SYMBOL application_assets)
  endif()
  get_filename_component(dist "${dist_dir}" ABSOLUTE)
  if(NOT IS_DIRECTORY "${dist}")
    message(FATAL_ERROR "tallowmere_embed_assets(${target_name}): ${dist} is not a folder")
  endif()
  # Re-globbed at every build, so files added to or removed from the web build re-run the generator.
  file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${dist}/*")

  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/${target_name}_generated")
  set(cpp "${out_dir}/${target_name}.cpp")
  set(hpp "${out_dir}/${target_name}.hpp")
  # The list of files, rewritten only when it changes: a removed file re-runs the generator too.
  set(list_file "${out_dir}/files.txt")
  string(REPLACE ";" "\n" files_text "${files}")
  file(WRITE "${list_file}.new" "${files_text}\n")
  configure_file("${list_file}.new" "${list_file}" COPYONLY)
  add_custom_command(
    OUTPUT "${cpp}" "${hpp}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${out_dir}"
    COMMAND tallowmere_embed_assets_tool "${dist}" "${cpp}" "${hpp}" "${ARG_SYMBOL}"
    DEPENDS tallowmere_embed_assets_tool ${files} "${list_file}"
    COMMENT "Embedding ${dist} as ${target_name}"
    VERBATIM)
  add_library(${target_name} STATIC "${cpp}" "${hpp}")
  target_include_directories(${target_name} PUBLIC "${out_dir}")
  target_link_libraries(${target_name} PUBLIC tallowmere_context)
  target_compile_features(${target_name} PUBLIC cxx_std_20)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # The streams are one long string literal. Clang warns past 64 KiB (GCC does not); both compile it.
    set_source_files_properties("${cpp}" PROPERTIES COMPILE_OPTIONS "-Wno-overlength-strings")
  endif()
  set_property(TARGET ${target_name} PROPERTY TALLOWMERE_GENERATED_SOURCE "${cpp}")
endfunction()
