// The browser's side of the game's files: the saves kept in IndexedDB, one tab at a time,
// and the clipboard. Runs before the program (emcc --pre-js).
//
// The game writes its saves into the in-memory file system as on a disk (temp file, then
// rename). After every turn that changed a file under SAVE_ROOT the whole folder is copied
// at once and stored in one IndexedDB transaction, so what the browser keeps is always a
// state the game was in between two turns: all of a commit or none of it, the journal
// included. A tab closed while a copy is being stored keeps the copy before it.
var STARHIVE_SAVE_ROOT = '/libsdl';
var STARHIVE_DB = 'starhive';
var STARHIVE_STORE = 'saves';
var STARHIVE_KEY = 'files';
var STARHIVE_EXPORT = 'save-export.txt';

Module.starhiveSaves = (function () {
  var db = null;
  var dirty = false, scheduled = false, writing = null, failed = null;
  var stored = 0;             // copies stored since the page opened
  var bytes = 0;              // the size of the last copy
  var exportSeen = '';        // the export file's text last offered for download
  var waiters = [];

  function openDb() {
    return new Promise(function (resolve, reject) {
      var req = indexedDB.open(STARHIVE_DB, 1);
      req.onupgradeneeded = function () { req.result.createObjectStore(STARHIVE_STORE); };
      req.onsuccess = function () { resolve(req.result); };
      req.onerror = function () { reject(req.error); };
    });
  }
  function readSaved() {
    return new Promise(function (resolve, reject) {
      var req = db.transaction(STARHIVE_STORE, 'readonly').objectStore(STARHIVE_STORE).get(STARHIVE_KEY);
      req.onsuccess = function () { resolve(req.result || null); };
      req.onerror = function () { reject(req.error); };
    });
  }
  function under(path) {
    return typeof path === 'string' && (path === STARHIVE_SAVE_ROOT || path.indexOf(STARHIVE_SAVE_ROOT + '/') === 0);
  }
  // Every folder and file under the root, as it is now.
  function snapshot() {
    var dirs = [], files = {};
    (function walk(dir) {
      dirs.push(dir);
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name;
        var st = FS.lstat(path);
        if (FS.isDir(st.mode)) walk(path);
        else if (FS.isFile(st.mode)) files[path] = { data: FS.readFile(path), mtime: st.mtime.getTime() };
      });
    })(STARHIVE_SAVE_ROOT);
    return { version: 1, dirs: dirs, files: files };
  }
  function restore(copy) {
    if (!copy || copy.version !== 1) return 0;
    copy.dirs.forEach(function (d) { FS.mkdirTree(d); });
    var n = 0;
    Object.keys(copy.files).forEach(function (path) {
      if (!under(path)) return;
      FS.writeFile(path, copy.files[path].data);
      var t = copy.files[path].mtime;
      if (t) FS.utime(path, t, t);
      n++;
    });
    return n;
  }
  function store(copy) {
    return new Promise(function (resolve, reject) {
      var tx = db.transaction(STARHIVE_STORE, 'readwrite', { durability: 'strict' });
      tx.objectStore(STARHIVE_STORE).put(copy, STARHIVE_KEY);
      tx.oncomplete = function () { resolve(); };
      tx.onabort = tx.onerror = function () { reject(tx.error || new Error('transaction aborted')); };
    });
  }
  function settle() {
    if (dirty || writing) return;
    var w = waiters; waiters = [];
    w.forEach(function (f) { f(); });
  }
  function flush() {
    scheduled = false;
    if (!db || writing || !dirty) return settle();
    dirty = false;
    var copy = snapshot();
    bytes = Object.keys(copy.files).reduce(function (n, p) { return n + copy.files[p].data.length; }, 0);
    offerExport(copy);
    writing = store(copy).then(function () {
      stored++;
      failed = null;
    }, function (e) {
      failed = String(e && e.message || e);
      dirty = true;  // tried again with the next change
      console.error('starhive: the saves could not be stored in the browser: ' + failed);
      if (Module.starhiveSaveFailed) Module.starhiveSaveFailed(failed);
    }).then(function () {
      writing = null;
      if (dirty && !failed) schedule(); else settle();
    });
  }
  // After the turn that changed something, never inside it.
  function schedule() {
    if (scheduled) return;
    scheduled = true;
    Promise.resolve().then(flush);
  }
  function touched(path) {
    if (!under(path)) return;
    dirty = true;
    schedule();
  }
  function exportText(copy) {
    var path = Object.keys(copy.files).filter(function (p) { return p.slice(-STARHIVE_EXPORT.length) === STARHIVE_EXPORT; })[0];
    return path ? new TextDecoder().decode(copy.files[path].data) : '';
  }
  // A new export is offered as a download; the one there before this page is not.
  function offerExport(copy) {
    var text = exportText(copy);
    if (!text || text === exportSeen) return;
    exportSeen = text;
    if (Module.starhiveExported) Module.starhiveExported(text);
  }
  // Marks the root dirty whenever the program changes a file or folder under it.
  function watch() {
    function wrap(name, pathOf) {
      var original = FS[name];
      FS[name] = function () {
        var result = original.apply(this, arguments);
        touched(pathOf.apply(null, arguments));
        return result;
      };
    }
    var first = function (p) { return typeof p === 'string' ? p : (p && p.path); };
    wrap('write', function (stream) { return stream && stream.path; });
    wrap('rename', function (from, to) { return under(from) ? from : to; });
    ['unlink', 'rmdir', 'mkdir', 'truncate', 'symlink'].forEach(function (n) { wrap(n, first); });
    wrap('ftruncate', function (fd) { var s = FS.getStream(fd); return s && s.path; });
  }

  return {
    // Before main: the tab's lock, then the saves back into the file system.
    start: function (onSecondTab) {
      addRunDependency('starhive-saves');
      var begin = function () {
        return openDb().then(function (opened) {
          db = opened;
          return readSaved();
        }).then(function (copy) {
          FS.mkdirTree(STARHIVE_SAVE_ROOT);
          var n = restore(copy);
          exportSeen = exportText(snapshot());
          watch();
          console.log('starhive: ' + n + ' save files restored');
          removeRunDependency('starhive-saves');
        }).catch(function (e) {
          // Without storage the game would play and lose everything: it does not start.
          failed = String(e && e.message || e);
          if (Module.starhiveStopped) Module.starhiveStopped('浏览器不让游戏保存存档（' + failed + '）');
        });
      };
      if (!navigator.locks) return begin();
      navigator.locks.request('starhive-saves', { ifAvailable: true }, function (lock) {
        if (!lock) { onSecondTab(); return null; }
        begin();
        return new Promise(function () {});  // held until the tab closes
      });
    },
    // Resolves once every change so far is stored.
    idle: function () {
      return new Promise(function (resolve) { waiters.push(resolve); settle(); });
    },
    state: function () { return { dirty: dirty, writing: !!writing, stored: stored, bytes: bytes, failed: failed }; },
    // A file the player chose: put where the game's import looks for it.
    put_import: function (text) {
      var path = (Module.starhiveDataPrefix || STARHIVE_SAVE_ROOT + '/') + STARHIVE_EXPORT;
      FS.writeFile(path, text);
      exportSeen = text;
      touched(path);
    },
  };
})();

Module.starhiveClipboard = (function () {
  var last = null;
  document.addEventListener('paste', function (e) {
    var text = e.clipboardData && e.clipboardData.getData('text/plain');
    if (text) last = text;
  });
  return {
    write: function (text) {
      last = text;
      if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
      navigator.clipboard.writeText(text).catch(function (e) { console.warn('starhive: clipboard: ' + e); });
      return 1;
    },
    read: function () { return last; },
    offer: function (text) { last = text; },
  };
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.ICU_DATA = '/icu';
  Module.starhiveSaves.start(function () {
    if (Module.starhiveStopped) Module.starhiveStopped('second-tab');
  });
});
