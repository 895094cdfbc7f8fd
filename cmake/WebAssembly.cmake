# The WebAssembly build (Emscripten, preset `wasm`): the core, tolvane-calc and
# the core's tests, each program a .js file that Node.js runs.
if(NOT EMSCRIPTEN)
  return()
endif()

# An arithmetic fault is an exception that the Calc catches: catching is off
# in Emscripten unless asked for, at compile and at link time alike.
add_compile_options(-fwasm-exceptions)
add_link_options(
  -fwasm-exceptions
  # Programs for Node.js, with the real files and standard streams, that load
  # their .wasm at once and end with main's status.
  -sENVIRONMENT=node
  -sNODERAWFS=1
  -sWASM_ASYNC_COMPILATION=0
  -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1
  # printf's %Le with every digit of a long double, as glibc prints it.
  -sPRINTF_LONG_DOUBLE=1)
