// The page around the game: checks the browser, shows the loading bar, hands the program
// its canvas and hooks, and offers full screen and the save files.
(function () {
  'use strict';
  var $ = function (id) { return document.getElementById(id); };

  function notice(text) {
    $('loading').hidden = true;
    $('canvas').hidden = true;
    $('notice-text').textContent = text;
    $('notice').hidden = false;
  }

  // The smallest module using a tail call (return_call): the game's code needs them.
  var tailCall = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 0x60, 0, 0, 3, 2, 1, 0,
    10, 6, 1, 4, 0, 0x12, 0, 0x0b]);
  if (typeof WebAssembly !== 'object' || !WebAssembly.validate(tailCall)) {
    notice('这个浏览器版本太旧，运行不了星巢。请换用 Chrome 或 Edge 112、Firefox 121、Safari 18.2 或更新的版本。');
    return;
  }

  function download(name, text) {
    var a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    a.download = name;
    document.body.appendChild(a);
    a.click();
    setTimeout(function () { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
  }

  var Module = window.Module = {
    canvas: $('canvas'),
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
    // "Downloading data... (done/total)" while the files arrive.
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) $('progress').style.width = (100 * m[1] / m[2]).toFixed(1) + '%';
    },
    starhiveStarted: function () {
      $('progress').style.width = '100%';
      $('loading').hidden = true;
      window.starhiveReady = true;
    },
    starhiveStopped: function (why) {
      if (why === 'second-tab') {
        notice('星巢已在这个浏览器的另一个标签页里运行。为了不让两处互相覆盖存档，这里不启动游戏：' +
          '关掉另一个标签页后，刷新这一页即可。');
      } else {
        notice('星巢无法开始：' + why);
      }
      window.starhiveStoppedWith = why;
    },
    starhiveSaveFailed: function (why) {
      $('save-trouble').textContent = '存档没能存进浏览器（' + why + '），下次改动时会再试。请先别关闭页面。';
      $('save-trouble').hidden = false;
    },
    starhiveExported: function (text) {
      Module.starhiveSaves.idle().then(function () { $('save-trouble').hidden = true; });
      download('starhive-save.txt', text);
    },
  };

  // Full screen, where the browser allows it.
  $('fullscreen').addEventListener('click', function () {
    var el = document.documentElement;
    if (document.fullscreenElement || document.webkitFullscreenElement) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } else if (el.requestFullscreen) {
      el.requestFullscreen().catch(function () {});
    } else if (el.webkitRequestFullscreen) {
      el.webkitRequestFullscreen();
    }
  });
  if (!(document.documentElement.requestFullscreen || document.documentElement.webkitRequestFullscreen))
    $('fullscreen').hidden = true;
  var fullscreenLabel = function () {
    $('fullscreen').textContent = (document.fullscreenElement || document.webkitFullscreenElement) ? '退出全屏' : '全屏';
  };
  document.addEventListener('fullscreenchange', fullscreenLabel);
  document.addEventListener('webkitfullscreenchange', fullscreenLabel);

  // The save files: what the game's import reads, from the clipboard or a file.
  $('menu').addEventListener('click', function () { $('menu-panel').hidden = !$('menu-panel').hidden; });
  $('canvas').addEventListener('pointerdown', function () { $('menu-panel').hidden = true; });
  function putImport(text, from) {
    text = (text || '').trim();
    if (text.indexOf('STARHIVE') !== 0) { $('saves-status').textContent = from + '里没有星巢的存档'; return; }
    Module.starhiveSaves.put_import(text + '\n');
    Module.starhiveClipboard.offer(text);
    $('saves-status').textContent = '已放入，请到游戏的存档管理里点“导入”';
  }
  $('import-clipboard').addEventListener('click', function () {
    if (!navigator.clipboard || !navigator.clipboard.readText) {
      $('saves-status').textContent = '这个浏览器不让网页读剪贴板，请用文件';
      return;
    }
    navigator.clipboard.readText().then(function (t) { putImport(t, '剪贴板'); },
      function () { $('saves-status').textContent = '没能读到剪贴板'; });
  });
  $('import-file').addEventListener('change', function (e) {
    var file = e.target.files && e.target.files[0];
    if (!file) return;
    file.text().then(function (t) { putImport(t, '这个文件'); });
    e.target.value = '';
  });

  // The back gesture does what Escape does: the page keeps one entry to step back from.
  history.pushState({ starhive: true }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ starhive: true }, '');
    if (Module._starhive_back) Module._starhive_back();
  });

  var script = document.createElement('script');
  script.src = 'starhive.js';
  script.onerror = function () { notice('游戏文件没能载入，请检查网络后刷新。'); };
  document.body.appendChild(script);
})();
