// Runs before the game: its progress folder lives in the browser's storage (IndexedDB),
// read back before main starts; the engine writes it back after each change.
Module['arguments'] = ['--data-dir', '/save'];
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('save-folder');
  FS.syncfs(true, function (err) {
    if (err) console.error('reading the saved progress failed: ' + err);
    removeRunDependency('save-folder');
  });
});
