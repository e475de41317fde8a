// Runs inside the module, before the game's main(): the data folder /data is
// kept in IndexedDB. It is read in before the game starts, and copied back
// after the game writes (the game calls Module.pawpathKeepFiles).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  try {
    FS.mount(IDBFS, {}, '/data');
  } catch (e) {
    out('storage: no IndexedDB (' + e + '); settings and progress last only until the page closes');
    return;
  }
  addRunDependency('pawpath-storage');
  FS.syncfs(true, function (err) {
    // A store that cannot be read is a first visit: the game starts from its defaults.
    if (err) out('storage: cannot read the saved files (' + err + '); starting from defaults');
    removeRunDependency('pawpath-storage');
  });
});

(function () {
  var busy = false;
  var again = false;
  var timer = 0;
  var retried = false;
  function copy() {
    timer = 0;
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) {
        // A file that moved while the copy ran (the game writes a temporary
        // file, then renames it) fails the copy: one more try sees it settled.
        if (!retried) { retried = true; again = true; }
        else out('storage: cannot keep the saved files: ' + err);
      } else {
        retried = false;
      }
      if (again) { again = false; copy(); }
    });
  }
  // A page that is going away runs no more callbacks, and the copy above
  // reads the stored list before it writes. This one issues every write at
  // once in one transaction, in the shape the copy uses, so the browser can
  // finish it after the page has gone.
  function writeNow() {
    var db = IDBFS.dbs['/data'];
    if (!db) { copy(); return; }
    try {
      var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      (function walk(folder) {
        FS.readdir(folder).forEach(function (name) {
          if (name === '.' || name === '..') return;
          var p = folder + '/' + name;
          var stat = FS.stat(p);
          if (FS.isDir(stat.mode)) {
            store.put({ 'timestamp': stat.mtime, 'mode': stat.mode }, p);
            walk(p);
          } else if (FS.isFile(stat.mode)) {
            store.put({ 'timestamp': stat.mtime, 'mode': stat.mode, 'contents': FS.readFile(p) }, p);
          }
        });
      })('/data');
      transaction.onerror = function () { out('storage: cannot keep the saved files: ' + transaction.error); };
    } catch (e) {
      out('storage: cannot keep the saved files: ' + e);
    }
  }

  // Writes come in bursts (a level's end writes several keys): one copy a burst,
  // or every file at once when the page is going away.
  Module['pawpathKeepFiles'] = function (now) {
    if (now) {
      if (timer) clearTimeout(timer);
      timer = 0;
      writeNow();
    } else if (!timer) {
      timer = setTimeout(copy, 100);
    }
  };
})();
