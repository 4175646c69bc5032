// The page around the game: keys from the keyboard, the hidden input and
// pastes; the saved games in IndexedDB; sizing; the end of a run; what the
// game said, for readers, the scrollback and the transcript; and, with
// ?test=1 only, a small hook on window for tests with its timing counters.
'use strict';

(() => {
  const screenEl = document.getElementById('screen');
  const keysEl = document.getElementById('keys');
  const consoleEl = document.getElementById('console');
  const terminalEl = document.getElementById('terminal');
  const scrollbackEl = document.getElementById('scrollback');
  const presenter = new Presenter(screenEl);
  const said = new Said(document.getElementById('said'));
  const scrollback = new TextView(scrollbackEl, consoleEl, said);
  const phone = new PhoneView(said, (keys) => {
    if (!tooSmall) feed(keys);
  }, keysEl);
  const params = new URLSearchParams(location.search);
  const testing = params.get('test') === '1';
  const notices = {
    caps: document.getElementById('caps'),
    storage: document.getElementById('storage'),
    report: document.getElementById('report'),
    small: document.getElementById('too-small'),
  };
  const again = document.getElementById('again');
  const transcriptButton = document.getElementById('transcript');
  const loading = document.getElementById('loading');
  const offerEl = document.getElementById('offer');
  const kept = new KeptGame();

  // Keys in the replay tool's format: one byte, or NUL and a second byte
  // for a function or cursor key, as the terminal sends them.
  const RETURN = '\r';
  const BACKSPACE = '\b';
  const TWO_CHARACTER = {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77,
    Home: 71, End: 79, PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
  };
  const SINGLE = { Enter: RETURN, Backspace: BACKSPACE, Tab: '\t', Escape: '\x1b' };
  const SCROLLING = { PageUp: -1, PageDown: 1 };  // the scrollback's, not the game's
  const MIN_FONT_PX = 7;  // below this 80 columns are no longer readable
  // Narrower than 80 columns at this size, the words flow instead.
  const PHONE_BELOW_PX = 14;
  const PHONE_TEXT_PX = 18;
  const PHONE_LEAST_PX = 16;

  const queue = [];  // whole keys, each one or two characters
  let wake = null;   // resolves the game's wait for keys
  let capacity = 0;
  let tooSmall = false;
  let saves = null;  // the saved games' folder, while storage keeps it
  const settledWaiters = [];

  function settle() {
    while (settledWaiters.length) settledWaiters.shift()();
  }

  const run = {
    offering: null,  // answers the offer to carry on, while it is made
    waiting: false,  // the game waits for a key
    ended: false,    // a run has ended; "Play again" is shown
    status: null,    // the exit status of the run that ended
  };

  // The tests' hook, made only with ?test=1.
  function testHook() {
    const made = {
      get waiting() { return run.waiting; },
      get offering() { return run.offering !== null; },
      get ended() { return run.ended; },
      get status() { return run.status; },
      get bells() { return said.bells; },  // the bells the game has rung
      presents: 0,
      fitted: null,         // the window size the screen was last fitted to
      firstScreenMs: null,  // since the page began to load
      keyToScreenMs: [],    // for each key, until the frame that shows it
      keyAt: null,
      spoken: [],           // everything given to the live region
      lines: () => said.lines.map((l) => l.text),  // every line the game showed
      transcript: () => said.transcript(),
      screenText: () => presenter.text(),
      // Resolves once the game waits for a key, the run has ended or the
      // page offers to carry on.
      settled() {
        if (run.waiting || run.ended || run.offering) return Promise.resolve();
        return new Promise((resolve) => settledWaiters.push(resolve));
      },
      type(stream) { feed(parseKeys(String(stream).replace(/[^\x00-\xff]/g, ''))); },
      palette: () => presenter.palette,
    };
    window.quorvane = made;
    return made;
  }
  const hook = testing ? testHook() : null;

  function parseKeys(stream) {
    const keys = [];
    for (let i = 0; i < stream.length; ++i) {
      if (stream.charCodeAt(i) === 0 && i + 1 < stream.length) {
        keys.push(stream.slice(i, i + 2));
        ++i;
      } else if (stream.charCodeAt(i) !== 0) {
        keys.push(stream[i]);
      }
    }
    return keys;
  }

  function takeKeys() {
    let out = '';
    while (queue.length && out.length + queue[0].length <= capacity) out += queue.shift();
    return out;
  }

  function feed(keys) {
    // Nothing carries over to the next run, nor into the one the offer starts.
    if (!keys.length || run.ended || run.offering) return;
    if (hook && hook.keyAt === null) hook.keyAt = performance.now();
    scrollback.toBottom();  // typing brings the live screen back
    queue.push(...keys);
    if (wake) {
      const resolve = wake;
      wake = null;
      run.waiting = false;
      resolve(takeKeys());
    }
  }

  // A printable ASCII character, capitals as lower case: the game reads
  // only lower case, and a phone's keyboard or Shift should not cost the
  // player a letter.
  function printable(ch) {
    if (ch.length !== 1 || ch.charCodeAt(0) < 32 || ch.charCodeAt(0) >= 127) return null;
    return ch.toLowerCase();
  }

  // Only what a terminal sends and the game reads reaches it: printable
  // ASCII and the keys above. Shortcuts with Ctrl, Alt or Meta and the
  // function keys stay the browser's.
  function keyFromEvent(e) {
    if (e.ctrlKey || e.altKey || e.metaKey) return null;
    if (e.key in SINGLE) return SINGLE[e.key];
    if (e.key in TWO_CHARACTER) return '\0' + String.fromCharCode(TWO_CHARACTER[e.key]);
    return printable(e.key);  // null outside printable ASCII, as the terminal drops it
  }

  function textToKeys(text) {
    const keys = [];
    for (const ch of text.replace(/\r\n?/g, '\n')) {
      const key = ch === '\n' ? RETURN : printable(ch);
      if (key !== null) keys.push(key);
    }
    return keys;
  }

  function showCaps(e) {
    if (e.getModifierState) notices.caps.hidden = !e.getModifierState('CapsLock');
  }

  // A button, link or field of the page's own, where Return, Space, Tab
  // and Escape do what the browser makes them do.
  function onControl(target) {
    return target !== keysEl && target instanceof Element &&
      target.closest('button, a[href], input, select, textarea, summary') !== null;
  }
  const CONTROL_KEYS = ['Enter', ' ', 'Tab', 'Escape'];

  document.addEventListener('keydown', (e) => {
    showCaps(e);
    if (e.isComposing || e.key === 'Unidentified' || e.key === 'Process') return;
    if (onControl(e.target) && CONTROL_KEYS.includes(e.key)) return;
    if (run.offering) {
      // One key answers: Return (or C) carries on, N starts afresh.
      const answer = { Enter: true, c: true, C: true, n: false, N: false }[e.key];
      if (answer !== undefined && !e.ctrlKey && !e.altKey && !e.metaKey) {
        e.preventDefault();
        run.offering(answer);
      }
      return;
    }
    if (run.ended) {
      // Between runs Return and Space mean "Play again" wherever the focus
      // is; every other key is the browser's, so Tab reaches the button.
      if ((e.key === 'Enter' || e.key === ' ') && !e.ctrlKey && !e.altKey && !e.metaKey) {
        e.preventDefault();
        again.click();
      }
      return;
    }
    if (e.key in SCROLLING && !(e.ctrlKey || e.altKey || e.metaKey)) {
      e.preventDefault();
      scrollback.page(SCROLLING[e.key]);
      return;
    }
    const key = keyFromEvent(e);
    if (key === null) return;
    e.preventDefault();
    if (tooSmall) return;  // as the terminal drops them
    if (hook) hook.keyAt = performance.now();
    feed([key]);
  });
  document.addEventListener('keyup', showCaps);

  // Phones and tablets type into the hidden input; its text is taken as
  // keys and the input is emptied again (a blank stays, so a Backspace on
  // it is still seen).
  keysEl.addEventListener('beforeinput', (e) => {
    if (e.inputType === 'insertCompositionText') return;  // taken whole when it ends
    e.preventDefault();
    if (tooSmall || run.ended) return;
    if (e.inputType === 'deleteContentBackward') feed([BACKSPACE]);
    else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') feed([RETURN]);
    else if (e.data) feed(textToKeys(e.data));
  });
  keysEl.addEventListener('compositionend', (e) => {
    keysEl.value = ' ';
    if (!tooSmall && !run.ended) feed(textToKeys(e.data || ''));
  });
  document.addEventListener('paste', (e) => {
    e.preventDefault();
    if (tooSmall || run.ended) return;
    feed(textToKeys(e.clipboardData ? e.clipboardData.getData('text') : ''));
  });
  // A click gives the keys back to the game, unless it chose text to copy.
  document.addEventListener('click', (e) => {
    if (e.target.closest('button')) return;
    const chosen = window.getSelection();
    if (chosen && !chosen.isCollapsed) return;
    keysEl.focus({ preventScroll: true });
  });

  for (const id of ['transcript', 'smaller', 'larger', 'contrast']) {
    keepFocus(document.getElementById(id));
  }

  // The visit as a plain text file.
  transcriptButton.addEventListener('click', () => {
    const file = new Blob([said.transcript()], { type: 'text/plain' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = `quorvane-${new Date().toISOString().slice(0, 10)}.txt`;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
    keysEl.focus({ preventScroll: true });
  });

  // The largest font that shows all 80 columns and 25 rows, at the
  // reader's size; or, too narrow for them, the words as flowing text.
  function fit() {
    const probe = document.createElement('span');
    probe.style.font = getComputedStyle(screenEl).font;
    probe.style.fontSize = '100px';
    probe.style.position = 'absolute';
    probe.style.visibility = 'hidden';
    probe.textContent = 'M'.repeat(COLS);
    document.body.appendChild(probe);
    const width = probe.getBoundingClientRect().width / 100;  // 80 columns at 1px
    probe.remove();
    const narrow = consoleEl.clientWidth / width < PHONE_BELOW_PX;
    phone.setActive(narrow);
    scrollback.setMode(narrow ? 'flow' : 'rows');
    const fitted = Math.floor(Math.min(consoleEl.clientWidth / width,
      consoleEl.clientHeight / (ROWS * 1.2)) * 10) / 10;
    tooSmall = !narrow && fitted < MIN_FONT_PX;
    const size = narrow ? Math.max(PHONE_LEAST_PX, PHONE_TEXT_PX * comfort.factor())
      : Math.floor(fitted * comfort.factor() * 10) / 10;
    screenEl.classList.toggle('hidden', tooSmall);
    scrollbackEl.classList.toggle('hidden', tooSmall);
    notices.small.hidden = !tooSmall;
    if (tooSmall) {
      notices.small.textContent = 'Quorvane needs a larger window to show its 80 x 25 screen:' +
        ' please make it larger.';
    }
    terminalEl.style.fontSize = size + 'px';
    scrollback.toBottom();
    if (hook) hook.fitted = `${innerWidth}x${innerHeight}`;
  }
  window.addEventListener('resize', fit);
  const comfort = new Comfort(fit);

  // The window's title: the room and the score.
  function showTitle() {
    const status = said.status;
    const title = status ? `${status.room}, score ${status.score} - Quorvane` : 'Quorvane';
    if (document.title !== title) document.title = title;
  }

  // The console's bell: a short, quiet tone (once a key has allowed sound).
  let audio = null;
  function beep() {
    try {
      audio = audio || new AudioContext();
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      tone.type = 'square';
      tone.frequency.value = 880;
      gain.gain.value = 0.05;
      tone.connect(gain).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.08);
    } catch (err) {
      console.warn('no bell:', err);
    }
  }

  function storageLost(message) {
    saves = null;
    notices.storage.textContent = message;
    notices.storage.hidden = false;
  }

  const seed = params.get('seed');

  window.Module = {
    arguments: seed !== null && /^\d+$/.test(seed) ? ['--seed', seed] : [],
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onAbort: () => {
      if (!screenEl.hidden) return;  // the game had begun: its report says why
      loadFailed('The game could not be started: please reload the page.');
    },
    quorvane: {
      setPalette: (rgb) => presenter.setPalette(rgb),

      // A batch of what the game said since the last one.
      events(list) {
        const bells = said.bells;
        const spoken = said.take(list);
        scrollback.update();
        phone.update();
        showTitle();
        if (said.bells > bells) beep();
        if (hook) hook.spoken.push(...spoken);
      },

      present(cells) {
        if (screenEl.hidden) {
          loading.hidden = true;
          screenEl.hidden = false;
        }
        presenter.present(cells);
        if (!hook) return;
        ++hook.presents;
        const now = performance.now();
        if (hook.firstScreenMs === null) hook.firstScreenMs = now;
        // A key counts as shown in the frame that paints the new cells.
        if (hook.keyAt !== null) {
          const at = hook.keyAt;
          hook.keyAt = null;
          requestAnimationFrame(() => hook.keyToScreenMs.push(performance.now() - at));
        }
      },

      // The game as the last command prompt found it, for the page to keep
      // when it is hidden or closed; null when the run is over.
      keep(reader, info) {
        kept.keep(reader, info);
      },

      // Offers the game an earlier visit left, if any: its text when the
      // player carries on, else ''.
      async carryOn() {
        const left = kept.stored();
        this.carriedOn = left && await offer(left) ? left.text : '';
        if (!this.carriedOn) kept.forget();
        return this.carriedOn;
      },
      carriedOn: '',

      // Keys that finish a line first take in what other tabs saved.
      async nextKeys(room) {
        capacity = room;
        let keys = takeKeys();
        if (!keys) {
          run.waiting = true;
          settle();
          keys = await new Promise((resolve) => { wake = resolve; });
        }
        if (keys.includes(RETURN)) await this.readSaves();
        return keys;
      },

      // The saved games' folder on IndexedDB, loaded from an earlier visit.
      // False when the browser refuses storage.
      async mountSaves(path, FS, IDBFS) {
        try {
          const folder = new SavedFolder(FS, IDBFS, path);
          await folder.open();
          saves = folder;
        } catch (err) {
          storageLost('This browser keeps no saved games here, so saving is refused.');
          console.error('IndexedDB:', err);
        }
        return saves !== null;
      },

      // Whatever changed the folder is written to IndexedDB before the game
      // reads another key; a failure here is the first that is seen.
      async syncSaves() {
        if (!saves) return;
        const folder = saves;
        try {
          await folder.write();
        } catch (err) {
          storageLost('This browser stopped keeping saved games: the last save is lost on reload.');
          folder.fs.chmod(folder.path, 0o555);
          console.error('IndexedDB:', err);
        }
      },

      // What other tabs saved, read before a line goes to the game, so that
      // "games", "restore" and "save" see the storage as it is now.
      async readSaves() {
        if (!saves) return;
        try {
          await saves.read();
        } catch (err) {
          console.warn('IndexedDB:', err);
        }
      },

      report(message) {
        notices.report.textContent = message;
        notices.report.hidden = false;
        console.error(message);
      },

      // The run is over: the last screen stays until "Play again".
      finished(status) {
        run.status = status;
        run.ended = true;
        run.waiting = false;
        queue.length = 0;
        again.hidden = false;
        again.focus();
        settle();
        return new Promise((resolve) => {
          again.onclick = () => {
            again.hidden = true;
            notices.report.hidden = true;
            run.ended = false;
            keysEl.focus();
            resolve();
          };
        });
      },
    },
  };

  // Carry on with the game left last time, or start afresh: one key or a
  // button answers.
  function offer(left) {
    const moves = left.moves === 1 ? '1 move' : `${left.moves} moves`;
    document.getElementById('offer-text').textContent = `You left a game in ${left.room}, with a` +
      ` score of ${left.score} after ${moves}. Carry on (Return) or start afresh (N)?`;
    loading.hidden = true;
    offerEl.hidden = false;
    const carry = document.getElementById('carry-on');
    carry.focus();
    return new Promise((resolve) => {
      run.offering = (answer) => {
        run.offering = null;
        offerEl.hidden = true;
        loading.hidden = false;
        keysEl.focus({ preventScroll: true });
        resolve(answer);
      };
      carry.onclick = () => run.offering(true);
      document.getElementById('afresh').onclick = () => run.offering(false);
      settle();
    });
  }

  // The wasm, fetched with its progress on the loading line; a page opened
  // from disk has it from a script instead. Hands the runtime the instance.
  async function loadWasm(imports) {
    if (window.quorvaneWasm) {
      const bytes = Uint8Array.from(atob(window.quorvaneWasm), (c) => c.charCodeAt(0));
      return WebAssembly.instantiate(bytes, imports);
    }
    const response = await fetch('quorvane.wasm');
    if (!response.ok || !response.body) throw new Error(`quorvane.wasm: ${response.status}`);
    let received = 0;
    const counted = response.body.pipeThrough(new TransformStream({
      transform(chunk, out) {
        received += chunk.length;
        loading.textContent = `Loading Quorvane: ${Math.round(received / 1024)} KB so far...`;
        out.enqueue(chunk);
      },
    }));
    const bytes = await new Response(counted).arrayBuffer();
    loading.textContent = 'Starting Quorvane...';
    return WebAssembly.instantiate(bytes, imports);
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${src} could not be loaded`));
      document.body.appendChild(script);
    });
  }

  // What stops the game loading is said where its screen would be.
  function loadFailed(message) {
    loading.textContent = message;
    loading.hidden = false;
    screenEl.hidden = true;
  }

  // The game's script and wasm, once the browser is known to run them.
  async function loadGame() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      loadFailed('Quorvane needs WebAssembly, which this browser lacks or has turned off.');
      return;
    }
    const failed = (err) => {
      console.error(err);
      loadFailed('The game could not be downloaded: please check the connection and reload the page.');
    };
    window.Module.instantiateWasm = (imports, done) => {
      loadWasm(imports).then((made) => done(made.instance, made.module), failed);
      return {};
    };
    try {
      if (location.protocol === 'file:') await loadScript('quorvane-wasm.js');
      await loadScript('quorvane.js');
    } catch (err) {
      failed(err);
    }
  }

  // After one visit the page plays offline: the service worker keeps the
  // files this load fetched, all of them by the time the game starts. A
  // page opened from disk has none.
  function keepForOffline() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    navigator.serviceWorker.register('sw.js').then(() => navigator.serviceWorker.ready).then((ready) => {
      const files = [location.href, ...performance.getEntriesByType('resource').map((e) => e.name)];
      ready.active.postMessage({ files });
    }).catch((err) => console.warn('no offline play:', err));
  }

  fit();
  keysEl.focus();
  window.Module.onRuntimeInitialized = keepForOffline;
  loadGame();
})();
