// Runs before the game's module starts: mounts the data folder the game saves into and reads
// back what the browser's storage kept of it, so the game starts with its saved progress.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('coven-data');
  FS.syncfs(true, function (err) {
    if (err) console.warn('Coven Clash: no saved progress could be read: ' + err);
    removeRunDependency('coven-data');
  });
});

// Writes the data folder through to the browser's storage; called after every save. A call while
// a write is still on its way runs once more when that one is done, so the last save always lands.
(function () {
  var writing = false;
  var again = false;
  Module['covenSyncs'] = 0;
  Module['covenSyncData'] = function () {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (err) {
      writing = false;
      if (err) console.error('Coven Clash: saving progress in the browser failed: ' + err);
      if (again) {
        again = false;
        Module['covenSyncData']();
      } else {
        Module['covenSyncs']++;
      }
    });
  };
})();
