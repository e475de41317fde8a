// The page around the game: checks the browser can run it, shows the download,
// turns the address's query into the game's command line, passes the page's
// life (hidden, shown, left) and its safe-area insets to the game, unlocks
// sound on the first tap, and registers the service worker for offline play.
'use strict';

(function () {
  var loading = document.getElementById('loading');
  var loadingText = document.getElementById('loading-text');
  var barFill = document.getElementById('bar-fill');
  var canvas = document.getElementById('canvas');

  function showMessage(text) {
    loading.hidden = true;
    document.getElementById('message-text').textContent = text;
    document.getElementById('message').hidden = false;
  }

  function hasWebGl() {
    try {
      var probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showMessage('Pawpath needs WebAssembly, which this browser does not offer. ' +
                'A current browser (or switching WebAssembly back on) will run it.');
    return;
  }
  if (!hasWebGl()) {
    showMessage('Pawpath draws with WebGL, which this browser has switched off or does not offer. ' +
                'Switching hardware acceleration on in the browser\'s settings usually brings it back.');
    return;
  }

  // The query string is the game's command line: ?lang=vi|en ?noads ?autoplay
  // ?level=N ?seed=N ?levelseconds=N ?logcells ?renderer=software|gl.
  function commandLine(query) {
    var args = ['--data-dir', '/data',
                '--size', Math.max(16, Math.round(window.innerWidth)) + 'x' + Math.max(16, Math.round(window.innerHeight))];
    var lang = query.get('lang');
    if (lang === 'vi' || lang === 'en') args.push('--lang', lang);
    if (query.has('noads')) args.push('--no-ads');
    if (query.has('autoplay')) args.push('--autoplay');
    if (query.has('logcells')) args.push('--log-cells');
    var numbers = { level: '--level', seed: '--seed', levelseconds: '--level-seconds' };
    Object.keys(numbers).forEach(function (key) {
      var v = query.get(key);
      if (v !== null && /^[0-9]+$/.test(v)) args.push(numbers[key], v);
    });
    var renderer = query.get('renderer');
    if (renderer === 'software' || renderer === 'gl') args.push('--renderer', renderer);
    return args;
  }

  // The notch insets in CSS pixels, read from the probe's padding once per resize.
  var insets = { left: 0, top: 0, right: 0, bottom: 0 };
  function readInsets() {
    var style = getComputedStyle(document.getElementById('safe-area-probe'));
    insets = {
      left: parseFloat(style.paddingLeft) || 0, top: parseFloat(style.paddingTop) || 0,
      right: parseFloat(style.paddingRight) || 0, bottom: parseFloat(style.paddingBottom) || 0
    };
  }
  readInsets();
  window.addEventListener('resize', readInsets);

  var started = false;
  var Module = {
    canvas: canvas,
    arguments: commandLine(new URLSearchParams(window.location.search)),
    // The game's log goes to the console, where a script can follow it.
    print: function (text) { console.log(text); },
    printErr: function (text) { console.log(text); },
    setStatus: function (text) {
      // "Downloading data... (done/total)" while the data file arrives.
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m && Number(m[2]) > 0) barFill.style.width = Math.round(100 * Number(m[1]) / Number(m[2])) + '%';
      if (text) loadingText.textContent = 'Pawpath — loading';
    },
    onRuntimeInitialized: function () {
      started = true;
      barFill.style.width = '100%';
      loading.hidden = true;
      canvas.focus();
    },
    onAbort: function (what) {
      showMessage('Pawpath stopped with an error (' + what + '). Reloading the page starts it again.');
    },
    pawpathInset: function (side) { return insets[side] || 0; },
    pawpathEnded: function () {
      showMessage('Thanks for playing. Your progress is kept; reload the page to play again.');
    }
  };
  window.Module = Module;

  // A hidden page pauses the game as a minimised window does; a page that is
  // left keeps a level in play as closing the window does.
  document.addEventListener('visibilitychange', function () {
    if (!started) return;
    if (document.visibilityState === 'hidden') Module._pawpath_page_hidden();
    else Module._pawpath_page_shown();
  });
  // The browser closes the game's window at beforeunload (where there is
  // one): the game is kept there first, and again at pagehide, which phones
  // send when beforeunload never comes. Keeping twice keeps the same game.
  function leave() {
    if (started) Module._pawpath_page_leave();
  }
  window.addEventListener('beforeunload', leave);
  window.addEventListener('pagehide', leave);

  // Browsers keep sound locked until the player acts; a touch that ends or a
  // click that is released is what unlocks it.
  function unlockAudio() {
    var sdl = Module.SDL2;
    var context = sdl && sdl.audioContext;
    if (context && context.state !== 'running') context.resume();
  }
  ['touchend', 'mouseup', 'keyup'].forEach(function (type) {
    window.addEventListener(type, unlockAudio, true);
  });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.log('offline: service worker not registered (' + e + ')');
    });
  }

  var script = document.createElement('script');
  script.src = 'game.js';
  script.onerror = function () { showMessage('Pawpath could not be downloaded. Check the connection and reload.'); };
  document.body.appendChild(script);
})();
