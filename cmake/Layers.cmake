# tolvane_check_headers(TARGET): compiles each header under TARGET's include/
# folder on its own, with only what TARGET links. A header that includes one
# from a layer above or beside it then fails the build even when no source of
# its own layer includes it. The headers under its internal/ folder, which
# only the layer itself sees, are compiled alone the same way.
function(tolvane_check_headers target)
  get_target_property(dir ${target} SOURCE_DIR)
  set(sources)
  foreach(folder include internal)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${dir}/${folder}/*.h")
    foreach(header IN LISTS headers)
      file(RELATIVE_PATH name "${dir}/${folder}" "${header}")
      string(MAKE_C_IDENTIFIER "${name}" id)
      set(source "${CMAKE_CURRENT_BINARY_DIR}/header_check/${id}.cpp")
      file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${name}\"\n")
      list(APPEND sources "${source}")
    endforeach()
  endforeach()
  add_library(${target}_headers OBJECT ${sources})
  target_link_libraries(${target}_headers PRIVATE ${target})
  if(IS_DIRECTORY "${dir}/internal")
    target_include_directories(${target}_headers PRIVATE "${dir}/internal")
  endif()
endfunction()
