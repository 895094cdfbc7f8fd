# tolvane_check_headers(TARGET): compiles each header under TARGET's include/
# folder on its own, with only what TARGET links. A header that includes one
# from a layer above or beside it then fails the build even when no source of
# its own layer includes it.
function(tolvane_check_headers target)
  get_target_property(dir ${target} SOURCE_DIR)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${dir}/include/*.h")
  set(sources)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH name "${dir}/include" "${header}")
    string(MAKE_C_IDENTIFIER "${name}" id)
    set(source "${CMAKE_CURRENT_BINARY_DIR}/header_check/${id}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${name}\"\n")
    list(APPEND sources "${source}")
  endforeach()
  add_library(${target}_headers OBJECT ${sources})
  target_link_libraries(${target}_headers PRIVATE ${target})
endfunction()
