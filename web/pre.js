// Runs before the game: its progress folder lives in the browser's storage (IndexedDB),
// read back before main starts; the engine writes it back after each change.
// The browser's languages, best first, stand for the system's (a choice made in the game
// and kept in /save wins over them).
Module['arguments'] = ['--data-dir', '/save'];
(function () {
  var languages = (navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || '']).join(',');
  if (languages) Module['arguments'].push('--system-lang', languages);
})();
// A shared level's link ("...#level=CODE") opens that level; a code that does not read is
// refused by the game, which then starts as usual and says why.
(function () {
  var m = /(?:^#|&)level=([^&]*)/.exec(location.hash);
  if (m) Module['arguments'].push('--play-code', decodeURIComponent(m[1]) || '-');
})();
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
