// Node.js keeps its environment to itself: the WebAssembly tolvane-calc sees
// only Emscripten's defaults. SOURCE_DATE_EPOCH is passed on, so that its
// LandXML files carry the date a native run gives them.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  if (process.env.SOURCE_DATE_EPOCH !== undefined) {
    ENV.SOURCE_DATE_EPOCH = process.env.SOURCE_DATE_EPOCH;
  }
});
