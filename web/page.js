// The page around the game: checks the browser can run it, holds the profile for this tab,
// mounts the profile's storage, passes the page's options to the game, copies what the game
// saves to the device's storage, and tells the game what happens to the page.
//
// Options in the address: ?script=<script lines> (the desktop's --script format, replayed
// exactly as headless), ?seed=N, ?clock=YYYY-MM-DDTHH:MM:SS, ?scene=NAME, ?frames=N (the
// game stops after N frames, its state left to read).
//
// For tests and tools, window.leverleap offers state() (the same JSON as --dump-state),
// eventLog() (the event log's lines), storage (the copies to IndexedDB so far: unsaved, the
// commits not yet in storage; unsavedMs and unsavedFrames, how long each commit was in memory
// only, until the copy that took it ended) and
// started/firstFrameAt (milliseconds since navigation).
(function () {
  'use strict';
  const mark = (name) => performance.mark && performance.mark('ll:' + name);
  mark('page');

  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = loading.querySelector('.fill');
  const api = (window.leverleap = {
    started: false,
    ended: null,
    firstFrameAt: null,
    errors: [],
    notices: [],
    storage: { available: false, started: 0, done: 0, failed: 0, inFlight: 0, maxInFlight: 0,
      requested: 0, lastMs: 0, durationsMs: [], unsaved: 0, unsavedMs: [], unsavedFrames: [] },
  });

  function showMessage(text) {
    const box = document.getElementById('message');
    box.textContent = text;
    box.style.display = 'flex';
    loading.style.display = 'none';
    api.errors.push(text);
  }

  // A line over the game; one that says so goes after a while (or a tap on it), out of the
  // player's way.
  const NOTICE_MS = 8000;
  function notice(text, forMs = 0) {
    const box = document.getElementById('notice');
    box.textContent = text;
    box.style.display = 'block';
    api.notices.push(text);
    const hide = () => {
      if (box.textContent === text) box.style.display = 'none';
    };
    box.onclick = hide;
    if (forMs > 0) setTimeout(hide, forMs);
  }

  // A browser that cannot run the game says so, instead of showing a blank page.
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showMessage('This browser cannot run Lever Leap: it has no WebAssembly. ' +
      'Try a current Chrome, Firefox, Safari or Edge.');
    return;
  }
  const params = new URLSearchParams(location.search);
  const PROFILE = '/profile';
  // How long the start waits for the remote configuration, at most (milliseconds).
  const REMOTE_CONFIG_WAIT_MS = 2000;

  // One tab plays one profile: a second tab is told, and never writes.
  function holdProfile(then) {
    if (!navigator.locks || !navigator.locks.request) return then();
    mark('lock asked');
    navigator.locks.request('leverleap-profile', { ifAvailable: true }, (lock) => {
      mark('lock');
      if (!lock) {
        showMessage('Lever Leap is already open in another tab. Play there, or close it ' +
          'and reload this page.');
        return undefined;
      }
      then();
      return new Promise(() => {}); // held for as long as this page lives
    });
  }

  // Copies of the in-memory file system to IndexedDB: one at a time; asked for while one
  // runs, the next starts when it ends and takes everything saved meanwhile.
  const sync = api.storage;
  let again = false;
  let lastRead = 0;
  let lastStamp = 0;
  let refusedSaid = false;
  // IndexedDB's copy compares modification times in milliseconds: a file written in the
  // same millisecond as the last copy read it would look unchanged. Such files get a
  // time later than any the copy has seen.
  function stampChangedFiles() {
    const FS = Module.FS;
    for (const name of FS.readdir(PROFILE)) {
      if (name === '.' || name === '..') continue;
      const path = PROFILE + '/' + name;
      const stat = FS.stat(path);
      if (!FS.isFile(stat.mode) || stat.mtime.getTime() < lastRead) continue;
      const t = Math.max(Date.now(), lastStamp + 1);
      lastStamp = t;
      FS.utime(path, t, t);
    }
    lastRead = Date.now();
  }
  // The commits not yet in a copy that reached storage: what a killed tab would lose.
  let unsaved = [];
  let copying = [];
  const frameNow = () => (api.started ? Module._leverleap_frame() : 0);
  function startSync() {
    again = false;
    copying = copying.concat(unsaved);
    unsaved = [];
    sync.started++;
    sync.inFlight++;
    sync.maxInFlight = Math.max(sync.maxInFlight, sync.inFlight);
    const began = performance.now();
    stampChangedFiles();
    Module.FS.syncfs(false, (err) => {
      sync.inFlight--;
      sync.lastMs = performance.now() - began;
      if (sync.durationsMs.length < 10000) sync.durationsMs.push(sync.lastMs);
      if (err) {
        sync.failed++;
        if (!refusedSaid) {
          refusedSaid = true;
          notice('Progress could not be saved on this device: its storage is full or ' +
            'refused. Playing on; it is saved again as soon as there is room.', NOTICE_MS);
        }
      } else {
        sync.done++;
        // Each commit this copy took was, until now, in memory only.
        const now = performance.now();
        const frame = frameNow();
        for (const c of copying) {
          if (sync.unsavedMs.length >= 10000) break;
          sync.unsavedMs.push(now - c.at);
          sync.unsavedFrames.push(frame - c.frame);
        }
        copying = [];
      }
      sync.unsaved = unsaved.length + copying.length;
      if (again) startSync();
    });
  }
  function requestSync() {
    if (!sync.available) return;
    sync.requested++;
    unsaved.push({ at: performance.now(), frame: frameNow() });
    sync.unsaved = unsaved.length + copying.length;
    if (sync.inFlight > 0) {
      again = true;
      return;
    }
    startSync();
  }

  // The copy of the files to IndexedDB, in one transaction that either lands whole or not
  // at all: a write the storage refuses (full, or taken away) aborts it, the copy before it
  // stays as it was, and the copy says it failed. (Emscripten's own copy lets the other
  // writes land when one fails, reports that as success, and never answers at all when the
  // storage aborts the transaction, so that no copy would ever run again.)
  function copyToStorage(src, dst, callback) {
    const IDBFS = Module.IDBFS;
    const create = Object.keys(src.entries).filter((path) => !dst.entries[path] ||
      src.entries[path].timestamp.getTime() !== dst.entries[path].timestamp.getTime()).sort();
    const remove = Object.keys(dst.entries).filter((path) => !src.entries[path]).sort().reverse();
    if (!create.length && !remove.length) return callback(null);
    let transaction;
    try {
      transaction = dst.db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    } catch (e) {
      return callback(e);
    }
    const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    let failure = null;
    const fail = (e) => {
      if (failure) return;
      failure = e || new Error('the storage refused a write');
      try {
        transaction.abort();
      } catch (ignored) { /* already ended */ }
    };
    const watch = (request) => {
      request.onerror = (e) => {
        e.preventDefault(); // the transaction is aborted by fail, once
        fail(request.error);
      };
    };
    transaction.oncomplete = () => callback(failure);
    transaction.onabort = () => callback(failure || transaction.error ||
      new Error('the copy to storage was aborted'));
    for (const path of create) {
      IDBFS.loadLocalEntry(path, (err, entry) => {
        if (err) return fail(err);
        try {
          watch(store.put(entry, path));
        } catch (e) {
          fail(e);
        }
        return undefined;
      });
    }
    for (const path of remove) {
      try {
        watch(store.delete(path));
      } catch (e) {
        fail(e);
      }
    }
    return undefined;
  }

  function mountProfile() {
    const FS = Module.FS;
    const reconcile = Module.IDBFS.reconcile;
    Module.IDBFS.reconcile = (src, dst, callback) => (dst.type === 'remote'
      ? copyToStorage(src, dst, callback) : reconcile(src, dst, callback));
    FS.mkdir(PROFILE);
    let mounted = false;
    try {
      if (typeof indexedDB !== 'undefined') {
        FS.mount(Module.IDBFS, {}, PROFILE);
        mounted = true;
      }
    } catch (e) {
      mounted = false;
    }
    if (!mounted) return;
    Module.addRunDependency('profile');
    FS.syncfs(true, (err) => {
      mark('profile read');
      progress(3);
      // Storage refused (a private window, storage turned off): play from memory.
      sync.available = !err;
      Module.leverleapStorage = !err;
      Module.removeRunDependency('profile');
    });
  }

  function argumentsFromAddress(files) {
    const args = [];
    if (params.has('script')) {
      files['/script.jsonl'] = params.get('script');
      args.push('--script', '/script.jsonl');
    }
    for (const name of ['seed', 'clock', 'scene', 'frames']) {
      if (params.has(name)) args.push('--' + name, params.get(name));
    }
    return args;
  }

  // The remote configuration beside the game, when it is there; checked by the game as the
  // desktop's file is. Never asked of the worker's cache: it is the server's to change. A
  // network that does not answer does not hold the start up for long.
  function fetchRemoteConfig() {
    const asked = fetch('remote-config.json', { cache: 'no-store' })
      .then((r) => (r.ok ? r.text() : null))
      .catch(() => null);
    const late = new Promise((resolve) => setTimeout(() => resolve(null), REMOTE_CONFIG_WAIT_MS));
    return Promise.race([asked, late]);
  }

  // The three downloads start at once, side by side (the page's head asked the browser for
  // them already): the program, compiled as it arrives; the content and the font; and the
  // remote configuration. The game's script runs once the content is here.
  function download(name) {
    return fetch(name, { credentials: 'same-origin' }).then((r) => {
      if (!r.ok) throw new Error(name + ': ' + r.status);
      return r;
    });
  }
  function failedToLoad(name) {
    return () => showMessage('Lever Leap could not be loaded: the file ' + name +
      ' did not arrive. Check the connection and reload.');
  }
  const downloads = {
    program: (WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(download('leverleap.wasm')).catch(() =>
        // A server that does not say application/wasm: compiled from the bytes instead.
        download('leverleap.wasm').then((r) => r.arrayBuffer()).then((b) => WebAssembly.compile(b)))
      : download('leverleap.wasm').then((r) => r.arrayBuffer()).then((b) => WebAssembly.compile(b)))
      .then((m) => { mark('program compiled'); progress(2); return m; }),
    content: download('leverleap.data').then((r) => r.arrayBuffer())
      .then((b) => { mark('content arrived'); progress(1); return b; }),
    remoteConfig: fetchRemoteConfig().then((text) => { mark('remote config'); return text; }),
  };
  downloads.program.catch(failedToLoad('leverleap.wasm'));
  downloads.content.catch(failedToLoad('leverleap.data'));

  // While they arrive: a browser that cannot draw the game says so, instead of showing a
  // blank page. The game's own drawing context is made here, on its canvas, with what the
  // game asks of it (SDL takes this one up): making one costs a while, spent now while the
  // program downloads rather than after.
  const drawing = { alpha: false, depth: true, stencil: false, antialias: false,
    premultipliedAlpha: true, preserveDrawingBuffer: false };
  if (!(canvas.getContext('webgl', drawing) || canvas.getContext('experimental-webgl', drawing))) {
    showMessage('This browser cannot run Lever Leap: WebGL is turned off or missing. ' +
      'Turn on hardware acceleration, or try another browser.');
    return;
  }

  mark('checked');

  // Every file of the build is cached on the first visit: the next start needs no network.
  if ('serviceWorker' in navigator && (location.protocol === 'https:' ||
      location.hostname === 'localhost' || location.hostname === '127.0.0.1')) {
    navigator.serviceWorker.register('sw.js').catch((e) => {
      api.errors.push('service worker: ' + e.message);
    });
  }


  // The loading bar: the content, the program, the profile, then the first frame.
  function progress(step) {
    fill.style.width = Math.max(parseFloat(fill.style.width) || 0, 100 * step / 4) + '%';
  }

  function start() {
    Promise.all([downloads.content, downloads.remoteConfig]).then(([content, remoteConfig]) => {
      const files = {};
      const args = argumentsFromAddress(files);
      if (remoteConfig !== null) {
        files['/remote-config.json'] = remoteConfig;
        args.push('--remote-config', '/remote-config.json');
      }
      window.Module = {
        canvas: canvas,
        arguments: args,
        leverleapStorage: false,
        // The content package, already here.
        getPreloadedPackage: () => {
          const bytes = content;
          content = null;
          return bytes;
        },
        // The program, already compiling since the page opened.
        instantiateWasm: (imports, receive) => {
          downloads.program
            .then((module) => WebAssembly.instantiate(module, imports)
              .then((instance) => { mark('program ready'); receive(instance, module); }))
            .catch((e) => showMessage('Lever Leap could not start: ' + e.message +
              '. Reload the page to try again.'));
          return {};
        },
        preInit: [() => mark('script ran')],
        // Files are written once the program's memory is there (the profile's too).
        preRun: [() => {
          mark('preRun');
          for (const [path, text] of Object.entries(files)) Module.FS.writeFile(path, text);
          mountProfile();
        }],
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        onRuntimeInitialized: () => {
          mark('runtime');
          api.started = true;
        },
        onAbort: (what) => {
          showMessage('Lever Leap stopped: ' + what + '. Reload the page to play again.');
        },
        leverleapRequestSync: requestSync,
        leverleapNotice: (text) => notice(text, NOTICE_MS),
        leverleapFirstFrame: () => {
          api.firstFrameAt = performance.now();
          lifeChanged(); // a page that opened upright or hidden
          loading.style.display = 'none';
          document.body.classList.add('playing');
          window.dispatchEvent(new Event('resize')); // the canvas takes the page's size
        },
        leverleapEnded: (status) => {
          api.ended = status;
          if (status !== 0) showMessage('Lever Leap stopped (' + api.errors.join('; ') + ').');
        },
      };
      const origPrintErr = Module.printErr;
      Module.printErr = (text) => {
        if (/^leverleap: /.test(text)) api.errors.push(text);
        origPrintErr(text);
      };
      const script = document.createElement('script');
      script.src = 'leverleap.js';
      script.onerror = failedToLoad('leverleap.js');
      mark('script asked');
      document.body.appendChild(script);
    }, () => {}); // a failed download has said so
  }

  api.state = () => (api.started ? JSON.parse(Module.UTF8ToString(Module._leverleap_state())) : null);
  api.eventLog = () => {
    try {
      return Module.FS.readFile(PROFILE + '/events.ndjson', { encoding: 'utf8' })
        .split('\n').filter((l) => l).map((l) => JSON.parse(l));
    } catch (e) {
      return [];
    }
  };
  api.clock = () => (api.started ? JSON.parse(Module.UTF8ToString(Module._leverleap_clock())) : null);
  api.locate = (name) => (api.started
    ? JSON.parse(Module.UTF8ToString(Module.ccall('leverleap_locate', 'number', ['string'], [name])))
    : null);
  api.frameTimes = () => (api.started ? JSON.parse(Module.UTF8ToString(Module._leverleap_frame_times())) : null);

  // The page's life is the application's: hidden is the background, shown the return,
  // closing is quitting. Held upright, the game waits under "turn your phone" as it does in
  // the background, and has lost the player's attention.
  const upright = window.matchMedia('(orientation: portrait)');
  let away = false;
  let held = false; // upright
  function lifeChanged() {
    if (!api.started) return;
    if (upright.matches !== held) Module._leverleap_upright(upright.matches ? 1 : 0);
    held = upright.matches;
    const now = document.hidden || upright.matches;
    if (now !== away) Module._leverleap_visibility(now ? 0 : 1);
    away = now;
  }
  document.addEventListener('visibilitychange', lifeChanged);
  if (upright.addEventListener) upright.addEventListener('change', lifeChanged);
  else upright.addListener(lifeChanged);
  window.addEventListener('pagehide', () => {
    if (api.started) Module._leverleap_quit();
  });

  // The phone's back key: the page keeps one history entry of its own, and going back
  // from it is the game's back key (Escape) instead of leaving.
  history.pushState({ leverleap: true }, '');
  window.addEventListener('popstate', () => {
    history.pushState({ leverleap: true }, '');
    if (api.started) Module.ccall('leverleap_key', null, ['string'], ['Escape']);
  });

  // The first touch: full screen where the browser allows it, landscape where it can be
  // locked, and sound (browsers keep audio silent until the player touches the page).
  let touched = false;
  function firstTouch() {
    if (touched) return;
    touched = true;
    const root = document.documentElement;
    const full = root.requestFullscreen || root.webkitRequestFullscreen;
    if (full && !document.fullscreenElement) {
      try {
        const p = full.call(root, { navigationUI: 'hide' });
        if (p && p.then) {
          p.then(() => screen.orientation && screen.orientation.lock &&
            screen.orientation.lock('landscape').catch(() => {})).catch(() => {});
        }
      } catch (e) { /* not allowed here */ }
    }
    resumeSound();
  }
  function resumeSound() {
    const ctx = window.SDL2 && window.SDL2.audioContext;
    if (ctx && ctx.state !== 'running') ctx.resume().catch(() => {});
  }
  for (const type of ['touchstart', 'pointerdown', 'keydown']) {
    window.addEventListener(type, firstTouch, { capture: true, passive: true });
    window.addEventListener(type, resumeSound, { capture: true, passive: true });
  }

  holdProfile(start);
})();
