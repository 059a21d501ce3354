// The web host's page: preloads the asset pack with a progress bar, starts the game, sizes the
// canvas (portrait, filling a phone's screen, stretched to it as on every host; a column of
// the design's 3:4 shape in a wider window), turns the browser's events into the library's
// calls and answers the game's host methods.
//
// Page options (the query string): lang=CODE (default: the browser's language), seed=N,
// clock=manual (time moves only through the debug hook's frames(), for tests), debug (the
// debug hook window.brindelleDebug: state, checks, pictures, frames, shots).
'use strict';

(() => {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const DESIGN_W = 768, DESIGN_H = 1024, FRAME = 1 / 60, MAX_FINGERS = 10;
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

  // ---- the canvas -------------------------------------------------------------------------
  function layout() {
    const vw = window.innerWidth, vh = window.innerHeight;
    // Upright: the whole screen, stretched. Wider than tall: a portrait column in the middle.
    const h = vh, w = vw <= vh ? vw : Math.round(vh * DESIGN_W / DESIGN_H);
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.style.left = Math.round((vw - w) / 2) + 'px';
    canvas.style.top = '0px';
    const dpr = window.devicePixelRatio || 1;
    const pw = Math.max(1, Math.round(w * dpr)), ph = Math.max(1, Math.round(h * dpr));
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
  const touchPhases = {touchstart: 'begin', touchmove: 'move', touchend: 'end', touchcancel: 'cancel'};
  for (const [type, phase] of Object.entries(touchPhases)) {
    canvas.addEventListener(type, (e) => {
      e.preventDefault();
      wakeAudio();
      send(phase, points(e.changedTouches, phase, (t) => 't' + t.identifier));
    }, {passive: false});
  }
  // A mouse or pen is one more finger; touch pointers come as touch events above.
  const pointerPhases = {pointerdown: 'begin', pointermove: 'move', pointerup: 'end', pointercancel: 'cancel'};
  for (const [type, phase] of Object.entries(pointerPhases)) {
    canvas.addEventListener(type, (e) => {
      if (e.pointerType === 'touch') return;
      if (phase === 'begin') canvas.setPointerCapture(e.pointerId);
      if (phase === 'begin' || phase === 'end') wakeAudio();
      send(phase, points([e], phase, (p) => 'p' + p.pointerId));
    });
  }

  // ---- the back key: Escape, and the browser's back gesture ---------------------------------
  window.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || !running) return;
    e.preventDefault();
    if (e.repeat) return;  // a held key is one press, as on the desktop
    Module._brindelle_back_key();
  });
  history.pushState({brindelle: true}, '');
  window.addEventListener('popstate', () => {
    history.pushState({brindelle: true}, '');  // the next back gesture comes here again
    if (running) Module._brindelle_back_key();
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
  canvas.addEventListener('webglcontextrestored', () => {
    contextLost = false;
    if (running) Module._brindelle_surface_ready(canvas.width, canvas.height);  // textures come back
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
      if (method === 'SaveImageAndroidJNI') setTimeout(() => share(argument || 'Image_Save.png'), 0);
    },
  };

  // ---- frames ---------------------------------------------------------------------------------
  let lastTime = null;
  function tick(now) {
    requestAnimationFrame(tick);
    if (!running || background || manualClock || contextLost) return;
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
    frames(n) { for (let i = 0; i < n && !contextLost; ++i) Module._brindelle_frame(FRAME); },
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
                    failures: Module.brindelleAssets.failures}),
    persist: () => BrindelleAssets.persist(Module),
    audio: () => ({context: Module.brindelleAssets.audio.state, music: Module.brindelleAssets.player.musicPlaying()}),
    host: Module.brindelleHost,
  };
  if (params.has('debug')) window.brindelleDebug = debug;

  // ---- start ----------------------------------------------------------------------------------
  const status = document.getElementById('status'), fill = document.getElementById('fill');
  Module.preRun = [() => {
    Module.addRunDependency('brindelle-assets');
    fetch('assets.json').then((r) => r.json()).then((list) => BrindelleAssets.preload(Module, {
      pack: 'assets.pack', list, assetDir: '/assets', writableDir: '/data',
      onProgress: (done, total) => {
        fill.style.width = Math.round(100 * done / total) + '%';
        status.textContent = 'Loading… ' + Math.round(100 * done / total) + '%';
      },
    })).then(() => Module.removeRunDependency('brindelle-assets'), (e) => {
      status.textContent = 'The game could not load: ' + e;
    });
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
  }];
  Brindelle(Module);
})();
