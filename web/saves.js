// Saves in the browser: the game writes its settings and best score under HOME, as on the desktop.
// Here HOME is an IndexedDB-backed folder: it is read back before main starts, and after each
// write the game hands the file to Module.keepSaves, which stores that file (and only that file,
// so another tab's newer files are never written over or removed) in IndexedDB.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var home = '/home/web_user'; // emscripten's HOME
  FS.mount(IDBFS, {}, home);
  addRunDependency('saves');
  // true: from IndexedDB into memory. A browser without IndexedDB still plays, without saves.
  FS.syncfs(true, function (error) {
    if (error) err('warning: the saves could not be read from the browser\'s storage: ' + error);
    removeRunDependency('saves');
  });

  // Files written since the last store began, each with its rule: true keeps the higher score.
  var waiting = {};
  var storing = false;

  // The score a best-score file starts with, read as the game reads it; -1 when it holds none.
  function scoreIn(bytes) {
    var match = /^[ \t\n\v\f\r]*\+?([0-9]+)/.exec(new TextDecoder().decode(bytes || new Uint8Array(0)));
    var value = match ? Number(match[1]) : -1;
    return value <= 2147483647 ? value : -1;
  }

  // IndexedDB's record of a file or folder of the save folder, as IDBFS keeps them; null when
  // the path is gone.
  function entryOf(path) {
    var stat;
    try {
      stat = FS.stat(path);
    } catch (e) {
      return null;
    }
    if (FS.isDir(stat.mode)) return { timestamp: stat.mtime, mode: stat.mode };
    return { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) };
  }

  // The folders between HOME and the file, which IndexedDB needs to make the file on a reload.
  function foldersOf(path) {
    var folders = [];
    for (var end = path.lastIndexOf('/'); end > home.length; end = path.lastIndexOf('/', end - 1))
      folders.unshift(path.slice(0, end));
    return folders;
  }

  function told(paths, error) {
    var reason = error ? String(error.message || error.name || error) : '';
    try {
      Module.ccall('tu_saves_stored', null, ['string', 'string'], [paths.join('\n'), reason]);
    } catch (e) {
      // The game has ended: the console is all that is left to tell.
      if (reason) err('warning: could not write ' + paths.join(', ') + ': ' + reason);
    }
  }

  // One transaction for the files waiting: IndexedDB runs the transactions of all tabs on a store
  // one after the other, so reading the stored best and writing the higher one cannot interleave
  // with another tab's.
  function store() {
    var paths = Object.keys(waiting);
    if (storing || paths.length === 0) return;
    var rules = waiting;
    waiting = {};
    storing = true;
    var finish = function (error) {
      storing = false;
      told(paths, error);
      store();
    };
    IDBFS.getDB(home, function (error, db) {
      if (error) return finish(error);
      var transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      } catch (e) {
        return finish(e);
      }
      var files = transaction.objectStore(IDBFS.DB_STORE_NAME);
      // A full quota refuses the whole transaction: it aborts, and nothing of it is kept.
      transaction.oncomplete = function () { finish(null); };
      transaction.onabort = function () { finish(transaction.error || 'the browser\'s storage refused it'); };
      paths.forEach(function (path) {
        var entry = entryOf(path);
        if (!entry) return files.delete(path);
        foldersOf(path).forEach(function (folder) {
          var record = entryOf(folder);
          if (record) files.put(record, folder);
        });
        if (!rules[path]) return files.put(entry, path);
        var stored = files.get(path);
        stored.onsuccess = function () {
          var other = stored.result;
          if (other && other.contents && scoreIn(other.contents) > scoreIn(entry.contents)) {
            // Another tab saved a higher best: it stays, and this tab's file follows it.
            FS.writeFile(path, other.contents);
          } else {
            files.put(entry, path);
          }
        };
      });
    });
  }

  // Called by the game after it wrote `path`; keepHigher: the file holds a best score.
  Module.keepSaves = function (path, keepHigher) {
    waiting[path] = waiting[path] || !!keepHigher;
    store();
  };
});
