# cmake -DSOURCE_DIR=<tree> -P CheckInternalIncludes.cmake
#
# A layer's internal/ headers are its own: "solver/internal/angle_check.h" may
# be included from solver/ and from its tests in tests/core/solver/, and from
# nowhere else. The build already hides the folders from the other layers;
# this finds the include lines that would lean on them anyway (through a
# relative path, or a target that links a layer's *_internal), and lists each.
#
#   calc/layout_sheet.cpp: "solver/internal/radius_formulas.h" is internal to solver/
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(folders numeric formats solver calc cli app tests fuzz bench data)
set(files)
foreach(folder IN LISTS folders)
  foreach(ext h hpp cpp cc)
    file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.${ext}")
    list(APPEND files ${found})
  endforeach()
endforeach()

set(faults)
foreach(file IN LISTS files)
  file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*internal/")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "[\"<]([^\">]*)[\">]" _ "${line}")
    set(included "${CMAKE_MATCH_1}")
    if(included MATCHES "^([a-z_]+)/internal/[^/.][^/]*$")
      set(layer "${CMAKE_MATCH_1}")
      if(name MATCHES "^(${layer}|tests/core/${layer})/")
        continue()
      endif()
      list(APPEND faults "${name}: \"${included}\" is internal to ${layer}/")
    else()
      list(APPEND faults "${name}: \"${included}\" names an internal/ folder by another path")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Headers included outside their layer:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "${count} files, none including another layer's internal header")
