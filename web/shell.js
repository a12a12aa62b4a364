// The page around the game: the loading bar while the assets arrive, the browser's back
// gesture as the game's back key, and what the page says when the game ends or cannot start.
// The canvas itself (drawing, touch, mouse, keys, sound) belongs to the game's module.
'use strict';

(function () {
  var canvas = document.getElementById('canvas');
  var cover = document.getElementById('cover');
  var status = document.getElementById('status');
  var fill = document.getElementById('fill');
  var ended = false;

  function say(text, button) {
    cover.hidden = false;
    status.textContent = text;
    document.getElementById('bar').hidden = true;
    if (button) {
      var again = document.createElement('button');
      again.textContent = button;
      again.onclick = function () { location.reload(); };
      cover.appendChild(again);
    }
  }

  // The back gesture leaves an entry of our own in the history; coming back to the page's own
  // entry is the game's back key, and the entry is put back for the next one.
  function catchBack() {
    history.pushState({ coven: true }, '');
  }
  window.addEventListener('popstate', function () {
    if (ended) return;
    Module._coven_web_back();
    catchBack();
  });

  window.Module = {
    canvas: canvas,
    // The module reports the download as "... (done/total)".
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m && Number(m[2]) > 0) fill.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
    },
    covenFirstFrame: function () {
      window.covenFirstFrameAt = performance.now();
      cover.hidden = true;
      canvas.focus();
      catchBack();
    },
    covenEnded: function () {
      ended = true;
      say('Thanks for playing Coven Clash.', 'Play again');
    },
    covenFailed: function () {
      ended = true;
      say('Coven Clash could not start in this browser.', 'Try again');
    },
    onAbort: function () {
      ended = true;
      say('Coven Clash stopped because of an error.', 'Start again');
    },
    print: function (text) { console.log(text); },
    // The game's log: "E/..." lines and the host's own failures are errors, "W/..." warnings.
    printErr: function (text) {
      if (/^(E\/|covenclash: )/.test(text)) console.error(text);
      else if (/^W\//.test(text)) console.warn(text);
      else console.log(text);
    },
  };
  // Keys go to the game while the page is in front, without clicking the canvas first.
  window.addEventListener('load', function () { canvas.focus(); });
})();
