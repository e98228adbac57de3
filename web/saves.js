// Saves in the browser: the game writes its settings and best score under HOME, as on the desktop.
// Here HOME is an IndexedDB-backed folder: it is read back before main starts, and after each
// write the game hands the file to Module.keepSaves, which stores that file (and only that file,
// so another tab's newer files are never written over or removed) in IndexedDB.
// Tabs cannot lock the storage as copies of the game lock a folder, so each store merges by the
// file's rule with what another tab stored: a best score keeps the higher, a record of counts
// (the statistics) asks the game to add this tab's games to the other's.
// Settled once the save folder is read back (or could not be): what else must know the saved
// settings before main waits on it (made here, since the preRun functions run in no set order).
var savesRead;
Module.savesRead = new Promise(function (resolve) { savesRead = resolve; });
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var home = '/home/web_user'; // emscripten's HOME
  FS.mount(IDBFS, {}, home);
  addRunDependency('saves');
  // true: from IndexedDB into memory. A browser without IndexedDB still plays, without saves.
  FS.syncfs(true, function (error) {
    if (error) err('warning: the saves could not be read from the browser\'s storage: ' + error);
    else remember(home);
    savesRead();
    removeRunDependency('saves');
  });

  var rules = { written: 0, higherNumber: 1, merged: 2 };
  // Files written since the last store began, each with its rule.
  var waiting = {};
  var storing = false;
  // The text of each file as this tab last had it from (or gave it to) the storage: what the
  // game planned its merged files from.
  var lastStored = {};

  function text(bytes) {
    return new TextDecoder().decode(bytes || new Uint8Array(0));
  }

  function remember(folder) {
    FS.readdir(folder).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = folder + '/' + name;
      var stat = FS.stat(path);
      if (FS.isDir(stat.mode)) remember(path);
      else lastStored[path] = text(FS.readFile(path));
    });
  }

  // The score a best-score file starts with, read as the game reads it; -1 when it holds none.
  function scoreIn(bytes) {
    var match = /^[ \t\n\v\f\r]*\+?([0-9]+)/.exec(text(bytes));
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
    var ruleOf = waiting;
    waiting = {};
    storing = true;
    // What this transaction puts, remembered once it has lasted.
    var stored = {};
    var finish = function (error) {
      storing = false;
      if (!error) Object.keys(stored).forEach(function (path) { lastStored[path] = stored[path]; });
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
      var put = function (entry, path) {
        stored[path] = text(entry.contents);
        files.put(entry, path);
      };
      paths.forEach(function (path) {
        var entry = entryOf(path);
        if (!entry) return files.delete(path);
        foldersOf(path).forEach(function (folder) {
          var record = entryOf(folder);
          if (record) files.put(record, folder);
        });
        if (ruleOf[path] === rules.written) return put(entry, path);
        var storedNow = files.get(path);
        storedNow.onsuccess = function () {
          var other = storedNow.result;
          if (ruleOf[path] === rules.higherNumber) {
            if (other && other.contents && scoreIn(other.contents) > scoreIn(entry.contents)) {
              // Another tab saved a higher best: it stays, and this tab's file follows it.
              FS.writeFile(path, other.contents);
              stored[path] = text(other.contents);
            } else {
              put(entry, path);
            }
            return;
          }
          // Read again: the game may have written the file since this store began.
          var mine = entryOf(path);
          if (!mine) return;
          var theirs = other && other.contents ? text(other.contents) : '';
          var base = lastStored[path] || '';
          if (other && other.contents && theirs !== base) {
            var merged = '';
            try {
              merged = Module.ccall('tu_saves_merge', 'string', ['string', 'string', 'string', 'string'],
                                    [path, base, text(mine.contents), theirs]);
            } catch (e) {
              // The game has ended: this tab's file is stored as it is.
            }
            if (merged) {
              FS.writeFile(path, merged);
              mine = entryOf(path);
            }
          }
          put(mine, path);
        };
      });
    });
  }

  // Called by the game after it wrote `path`; `rule` is one of `rules`.
  Module.keepSaves = function (path, rule) {
    waiting[path] = Math.max(waiting[path] || rules.written, rule);
    store();
  };
});
