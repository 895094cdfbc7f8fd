# TOLVANE_SANITIZE and TOLVANE_FUZZ: every target of the build, the core
# included, is compiled and linked with the sanitizers, and any report stops
# the program so that a test or a fuzzer run fails on it. Float-to-integer
# casts are checked too: the feet-inches writer turns lengths into counts.
if(TOLVANE_SANITIZE OR TOLVANE_FUZZ)
  set(tolvane_sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${tolvane_sanitizers} -fno-omit-frame-pointer)
  add_link_options(${tolvane_sanitizers})
endif()

# Coverage feedback for libFuzzer in every object file; the fuzz targets alone
# link libFuzzer's main.
if(TOLVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TOLVANE_FUZZ needs clang (configure with CC=clang-14 CXX=clang++-14)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
