// Saves in the browser: the game writes its settings and best score under HOME, as on the desktop.
// Here HOME is an IndexedDB-backed folder: it is mounted and read back before main starts, and the
// game copies it back to IndexedDB after each write.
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
});
