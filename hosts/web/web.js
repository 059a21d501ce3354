// The web host's page: fetches the first pack with a progress bar and starts the game, then
// streams the other packs in the road's order; a scene whose pictures are not in yet waits
// under a progress bar over the last frame. It sizes the canvas (portrait, filling a phone's
// screen, stretched to it as on every host; a column of the design's 3:4 shape in a wider
// window), turns the browser's events into the library's calls, answers the game's host
// methods and installs the service worker that keeps the game for offline play.
//
// Page options (the query string): lang=CODE (default: the browser's language), seed=N,
// clock=manual (time moves only through the debug hook's frames(), for tests), debug (the
// debug hook window.brindelleDebug: state, checks, pictures, frames, shots), nosw (no
// service worker: every file from the network).
'use strict';

(() => {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const DESIGN_W = 768, DESIGN_H = 1024, FRAME = 1 / 60, MAX_FINGERS = 10, SETTLE_MS = 500;
  const manualClock = params.get('clock') === 'manual';
  const language = (params.get('lang') || navigator.language || 'en').slice(0, 2).toLowerCase();
  const seed = String(parseInt(params.get('seed') || '0', 10) >>> 0);

  const Module = {
    canvas,
    brindelleAssets: BrindelleAssets.create(),
    arguments: [language, seed],
    print: (text) => console.log(text),
    printErr: (text) => console.log(text),
  };
  let running = false, background = false;
  let packs = null;       // BrindelleAssets.packs, once the index is in
  let waitingFor = null;  // the scene held back until its pictures are in

  // ---- the canvas -------------------------------------------------------------------------
  function layout() {
    const vw = window.innerWidth, vh = window.innerHeight;
    // Upright: the whole screen, stretched. Wider than tall: a portrait column in the middle.
    const h = vh, w = vw <= vh ? vw : Math.round(vh * DESIGN_W / DESIGN_H);
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.style.left = Math.round((vw - w) / 2) + 'px';
    canvas.style.top = '0px';
    // Never more pixels than the art has: a phone at 3x would fill 3.8 times as many, for
    // nothing sharper. The browser scales the canvas up to its CSS size.
    const dpr = window.devicePixelRatio || 1;
    const pw = Math.max(1, Math.min(DESIGN_W, Math.round(w * dpr)));
    const ph = Math.max(1, Math.min(DESIGN_H, Math.round(h * dpr)));
    if (canvas.width !== pw || canvas.height !== ph) {
      canvas.width = pw;
      canvas.height = ph;
      if (running) Module._brindelle_surface_resized(pw, ph);
    }
  }
  window.addEventListener('resize', layout);
  layout();

  // ---- touches: fingers get the slots 0..9, in window pixels of the canvas ------------------
  const slots = new Map();  // browser id -> slot
  const buffers = {};
  function heapArray(type, n) {
    if (!buffers[type] || buffers[type].n < n) buffers[type] = {n, ptr: Module._malloc(n * 4)};
    return buffers[type].ptr;
  }
  function send(phase, points) {
    if (!running || !points.length) return;
    const n = points.length, ids = heapArray('ids', n), xs = heapArray('xs', n), ys = heapArray('ys', n);
    const rect = canvas.getBoundingClientRect();
    const sx = canvas.width / (rect.width || 1), sy = canvas.height / (rect.height || 1);
    points.forEach((p, i) => {
      Module.HEAP32[(ids >> 2) + i] = p.slot;
      Module.HEAPF32[(xs >> 2) + i] = (p.x - rect.left) * sx;
      Module.HEAPF32[(ys >> 2) + i] = (p.y - rect.top) * sy;
    });
    Module['_brindelle_touches_' + phase](n, ids, xs, ys);
  }
  function claim(id) {
    if (slots.has(id)) return slots.get(id);
    const used = new Set(slots.values());
    for (let s = 0; s < MAX_FINGERS; ++s) if (!used.has(s)) { slots.set(id, s); return s; }
    return -1;  // an eleventh finger: ignored until one lifts
  }
  // While a scene waits for its pictures nothing new is touched; fingers may still lift.
  const heldBack = (phase) => waitingFor !== null && (phase === 'begin' || phase === 'move');
  function points(list, phase, idOf) {
    const out = [];
    for (const t of list) {
      const id = idOf(t);
      const slot = phase === 'begin' ? claim(id) : (slots.has(id) ? slots.get(id) : -1);
      if (slot < 0) continue;
      if (phase === 'end' || phase === 'cancel') slots.delete(id);
      out.push({slot, x: t.clientX, y: t.clientY});
    }
    return out;
  }
  // The browser starts sound only inside a user gesture: touchend and pointerdown count as one,
  // touchstart does not, so every touch tries.
  function wakeAudio() {
    const audio = Module.brindelleAssets.audio;
    if (audio.state === 'suspended' && !background) audio.resume();
  }
  // A move lists every finger that is down, as a phone's own move events do: a pinch whose
  // other finger rests is still two fingers to the game.
  const touchPhases = {touchstart: 'begin', touchmove: 'move', touchend: 'end', touchcancel: 'cancel'};
  for (const [type, phase] of Object.entries(touchPhases)) {
    canvas.addEventListener(type, (e) => {
      e.preventDefault();
      wakeAudio();
      if (heldBack(phase)) return;
      send(phase, points(phase === 'move' ? e.touches : e.changedTouches, phase, (t) => 't' + t.identifier));
      if (phase === 'end') shareAsked();
    }, {passive: false});
  }
  // A mouse or pen is one more finger; touch pointers come as touch events above.
  const pointerPhases = {pointerdown: 'begin', pointermove: 'move', pointerup: 'end', pointercancel: 'cancel'};
  for (const [type, phase] of Object.entries(pointerPhases)) {
    canvas.addEventListener(type, (e) => {
      if (e.pointerType === 'touch' || heldBack(phase)) return;
      if (phase === 'begin') canvas.setPointerCapture(e.pointerId);
      if (phase === 'begin' || phase === 'end') wakeAudio();
      send(phase, points([e], phase, (p) => 'p' + p.pointerId));
      if (phase === 'begin' || phase === 'end') shareAsked();
    });
  }

  // ---- the back key: Escape, and the browser's back gesture ---------------------------------
  window.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || !running) return;
    e.preventDefault();
    if (waitingFor !== null) return giveUpWaiting();
    if (e.repeat) return;  // a held key is one press, as on the desktop
    Module._brindelle_back_key();
  });
  history.pushState({brindelle: true}, '');
  window.addEventListener('popstate', () => {
    history.pushState({brindelle: true}, '');  // the next back gesture comes here again
    if (!running) return;
    if (waitingFor !== null) giveUpWaiting();
    else Module._brindelle_back_key();
  });

  // ---- background and foreground -------------------------------------------------------------
  function setBackground(hidden) {
    if (!running || hidden === background) return;
    background = hidden;
    if (hidden) {
      Module._brindelle_enter_background();
      Module.brindelleAssets.audio.suspend();
      BrindelleAssets.persist(Module);
    } else {
      Module._brindelle_enter_foreground();
      Module.brindelleAssets.audio.resume();
      lastTime = null;  // no catching up on the time spent away
    }
  }
  document.addEventListener('visibilitychange', () => setBackground(document.visibilityState === 'hidden'));
  window.addEventListener('pagehide', () => setBackground(true));
  window.addEventListener('pageshow', () => setBackground(document.visibilityState === 'hidden'));

  // ---- a lost WebGL context (the browser may take it back, as a phone takes a surface) --------
  let contextLost = false;
  canvas.addEventListener('webglcontextlost', (e) => {
    e.preventDefault();  // asks the browser to give it back
    contextLost = true;
  });
  // The textures come back from the pictures: those of the running scene are decoded again first.
  canvas.addEventListener('webglcontextrestored', () => {
    const scene = packs && packs.current();
    (scene ? packs.prepare(scene).catch(() => {}) : Promise.resolve()).then(() => {
      contextLost = false;
      if (running) Module._brindelle_surface_ready(canvas.width, canvas.height);
      if (scene) settleLater(scene);
    });
  });

  // ---- the host methods ------------------------------------------------------------------------
  function shareName(bytes) {
    const jpeg = bytes[0] === 0xff && bytes[1] === 0xd8;
    return {name: 'Brindelle' + (jpeg ? '.jpg' : '.png'), type: jpeg ? 'image/jpeg' : 'image/png'};
  }
  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }
  // The share sheet with the picture as a file where the browser has one, a download otherwise.
  // The browser opens the sheet only inside a user's gesture, and the game asks on a touch's
  // beginning, which is none: the request waits for that touch's end (or the click's).
  let shareWanted = null;
  function shareAsked() {
    if (shareWanted === null) return;
    const fileName = shareWanted;
    shareWanted = null;
    share(fileName);
  }
  function share(fileName) {
    let bytes;
    try {
      bytes = Module.FS.readFile('/data/' + fileName.replace(/^.*\//, ''));
    } catch (e) {
      console.log('brindelle: nothing to share: cannot read ' + fileName);
      return;
    }
    const {name, type} = shareName(bytes);
    const file = new File([bytes], name, {type});
    const done = () => { if (running) Module._brindelle_native_saveShareCallback(); };
    Module.brindelleHost.lastShare = {name, size: bytes.length};
    if (navigator.canShare && navigator.canShare({files: [file]})) {
      navigator.share({files: [file], title: 'Brindelle'}).then(done, (e) => {
        if (e && e.name === 'AbortError') return;  // the player closed the sheet
        download(file, name);
        done();
      });
    } else {
      download(file, name);
      done();
    }
    BrindelleAssets.persist(Module);
  }
  Module.brindelleHost = {
    calls: [],  // the latest host calls, for a look from the console
    call(method, argument) {
      this.calls.push(argument ? method + ' ' + argument : method);
      if (this.calls.length > 200) this.calls.shift();
      if (method !== 'SaveImageAndroidJNI') return;
      shareWanted = argument || 'Image_Save.png';
      // Asked with no finger or button down (a timer): no gesture to wait for.
      if (!slots.size) setTimeout(shareAsked, 0);
    },
    // Asked before each scene is built: true when its pictures are in. Otherwise the scene
    // waits (the frames stop, a bar shows over the last one) until they are, then opens.
    gate(scene) {
      if (packs.ready(scene)) {
        settleLater(scene);
        return true;
      }
      waitFor(scene);
      return false;
    },
  };

  // ---- a scene waiting for its pictures ---------------------------------------------------------
  const waiting = document.getElementById('waiting'), waitFill = document.getElementById('wait-fill');
  const trouble = document.getElementById('trouble'), troubleText = document.getElementById('trouble-text');
  let barTimer = null;
  function waitFor(scene) {
    waitingFor = scene;
    trouble.hidden = true;  // a word about another scene's pictures no longer holds
    clearTimeout(barTimer);
    // A scene whose packs are in waits only for its decoding: no bar flashes for that.
    barTimer = setTimeout(() => { if (waitingFor === scene) waiting.hidden = false; }, 120);
    showProgress();
    packs.prepare(scene).then((still) => {
      if (!still || waitingFor !== scene) return;
      waitingFor = null;
      clearTimeout(barTimer);
      waiting.hidden = true;
      // Opening asks the gate again, which finds the pictures in and settles the scene.
      withString(scene, (name) => Module._brindelle_open_scene(name));
    }, (e) => {
      if (waitingFor !== scene) return;
      waiting.hidden = false;
      offerRetry('The next scene could not load (' + (e && e.message || e) + ').', () => waitFor(scene));
    });
  }
  // A scene built: a moment later (its first frames may still load pictures), what it has not
  // read is kept undecoded.
  function settleLater(scene) {
    const asked = packs.visit();
    setTimeout(() => packs.settle(scene, asked).then((ran) => { if (ran) debug.settled = scene; }), SETTLE_MS);
  }
  // The back key on a scene whose pictures could not come: the player stays where they were,
  // and the game goes on with what it has.
  function giveUpWaiting() {
    if (trouble.hidden) return;
    waitingFor = null;
    clearTimeout(barTimer);
    waiting.hidden = trouble.hidden = true;
  }
  // After several failed tries: the reason in words and a button that tries again.
  function offerRetry(text, again) {
    troubleText.textContent = text + ' Check the connection and try again.';
    trouble.hidden = false;
    document.getElementById('retry').onclick = () => {
      trouble.hidden = true;
      again();
    };
  }
  function showProgress() {
    if (!packs) return;
    if (waitingFor !== null) waitFill.style.width = Math.round(100 * packs.progress(packs.packsOf(waitingFor))) + '%';
    if (!running) {
      const share = packs.progress(packs.packsOf(packs.index.road[0]));
      fill.style.width = Math.round(100 * share) + '%';
      status.textContent = 'Loading… ' + Math.round(100 * share) + '%';
    }
  }

  // ---- frames ---------------------------------------------------------------------------------
  let lastTime = null;
  function tick(now) {
    requestAnimationFrame(tick);
    if (!running || background || manualClock || contextLost || waitingFor !== null) {
      lastTime = null;  // no catching up on the time spent waiting
      return;
    }
    const dt = lastTime === null ? FRAME : (now - lastTime) / 1000;
    lastTime = now;
    Module._brindelle_frame(dt);
  }

  // ---- the debug hook (?debug): what the tests read ---------------------------------------------
  function json(ptr) { return JSON.parse(Module.UTF8ToString(ptr)); }
  function withString(text, fn) {
    const size = Module.lengthBytesUTF8(text) + 1, ptr = Module._malloc(size);
    Module.stringToUTF8(text, ptr, size);
    try { return fn(ptr); } finally { Module._free(ptr); }
  }
  const debug = {
    ready: false,
    state: () => json(Module._brindelle_debug_state_json()),
    scene: () => json(Module._brindelle_debug_scene_json()),
    check: (what, value) => withString(what, (w) => withString(value, (v) => Module._brindelle_debug_check(w, v) === 1)),
    findPicture(picture) {
      const xy = Module._malloc(8);
      try {
        const found = withString(picture, (p) => Module._brindelle_debug_find_picture(p, xy, xy + 4));
        return found ? {x: Module.HEAPF32[xy >> 2], y: Module.HEAPF32[(xy >> 2) + 1]} : null;
      } finally { Module._free(xy); }
    },
    // Design points (origin bottom left) to the page's CSS pixels, for real touch events.
    toPage(x, y) {
      const r = canvas.getBoundingClientRect();
      return {x: r.left + x * r.width / DESIGN_W, y: r.top + (DESIGN_H - y) * r.height / DESIGN_H};
    },
    // Up to n frames; fewer when a scene begins to wait for its pictures (the frames stop
    // then, as they do on the page's own clock). Returns how many ran.
    frames(n) {
      let i = 0;
      for (; i < n && !contextLost && waitingFor === null; ++i) Module._brindelle_frame(FRAME);
      return i;
    },
    get waiting() { return waitingFor !== null; },
    // Opens a scene through the scene table, as the game would (it may wait for its pictures).
    open: (scene) => withString(scene, (name) => Module._brindelle_open_scene(name)),
    wasmMB: () => Module.HEAPU8.length / 1048576,
    // The frame as drawn now, as a PNG data URL (drawn again, so the buffer is there to read).
    shot() {
      Module._brindelle_redraw();
      return canvas.toDataURL('image/png');
    },
    setSetting: (key, type, value) =>
      withString(key, (k) => withString(String(value), (v) => Module._web_debug_set_setting(k, type, v))),
    // The size of a file in the module's file system, -1 when there is none.
    fileSize(path) {
      try { return Module.FS.stat(path).size; } catch (e) { return -1; }
    },
    assets: () => ({sounds: Module.brindelleAssets.sounds.size, fonts: Module.brindelleAssets.fonts.size,
                    failures: Module.brindelleAssets.failures,
                    bitmaps: [...Module.brindelleAssets.pictures.values()].filter((p) => p.bitmap).length,
                    images: [...Module.brindelleAssets.pictures.values()].filter((p) => p.image).length}),
    persist: () => BrindelleAssets.persist(Module),
    audio: () => ({context: Module.brindelleAssets.audio.state, music: Module.brindelleAssets.player.musicPlaying()}),
    host: Module.brindelleHost,
  };
  if (params.has('debug')) window.brindelleDebug = debug;

  // ---- start ----------------------------------------------------------------------------------
  const status = document.getElementById('status'), fill = document.getElementById('fill');
  const retryStart = () => new Promise((again) => {
    document.getElementById('loading').hidden = true;
    offerRetry('The game could not load (' + (lastTrouble && lastTrouble.message || lastTrouble) + ').', () => {
      document.getElementById('loading').hidden = false;
      again();
    });
  });
  let lastTrouble = null;
  async function fetchIndex() {
    for (let attempt = 0; ; ++attempt) {
      try {
        const r = await fetch('index.json', {cache: 'no-cache'});
        if (!r.ok) throw new Error('index.json: HTTP ' + r.status);
        return await r.json();
      } catch (e) {
        if (attempt >= 3) throw e;
        await new Promise((done) => setTimeout(done, 500 << attempt));
      }
    }
  }
  // The index, the saved files and the first pack (the first scene's pictures decoded): then
  // the game may start. After several failed tries the player is asked to try again.
  async function prepareStart() {
    for (;;) {
      try {
        if (!packs) {
          packs = BrindelleAssets.packs(Module, await fetchIndex(), {
            assetDir: '/assets', onProgress: showProgress,
            onTrouble: (e) => console.warn('brindelle: streaming stopped: ' + e),
          });
          await BrindelleAssets.mountWritable(Module, '/data');
        }
        await packs.prepare(packs.index.road[0]);
        return;
      } catch (e) {
        lastTrouble = e;
        await retryStart();
      }
    }
  }
  Module.preRun = [() => {
    Module.addRunDependency('brindelle-packs');
    prepareStart().then(() => Module.removeRunDependency('brindelle-packs'));
  }];
  Module.postRun = [() => {
    if (Module.brindelleCannotStart) {
      fill.parentNode.remove();
      status.textContent = 'The game cannot start: ' + Module.brindelleCannotStart + '.';
      return;
    }
    document.getElementById('loading').remove();
    running = true;
    layout();
    setInterval(() => BrindelleAssets.persist(Module), 3000);
    debug.startSeconds = performance.now() / 1000;  // from the page's start to the game's
    debug.ready = true;
    requestAnimationFrame(tick);
    // Offline play from the next visit on; registered only now, so that its copies of the
    // page's files do not share the line with the first frame's.
    if ('serviceWorker' in navigator && !params.has('nosw')) {
      navigator.serviceWorker.register('sw.js').catch((e) => console.log('brindelle: no offline play: ' + e));
    }
    // The rest of the road in the background; after a failure, again a little later.
    const stream = () => packs.fetchAll().then((all) => {
      if (all) debug.streamed = true;
      else setTimeout(stream, 30000);
    });
    stream();
  }];
  Brindelle(Module);
})();
