// The page's side of the engine's web backends. The game's files come in packs (index.json,
// written by cmake/web_pack.py): the first holds what the first screens show, each later one
// what the next scene on the road needs. A pack is fetched once (retried with backoff and
// resumed with a range request when it fails or stalls), kept in the browser's cache for the
// next visit, and held as a Blob, which the browser keeps outside the page's memory. The
// module's file system gets a small stand-in for each picture, sound and font (the game finds
// the file there and hands the stand-in to its decoder); the backends read these tables
// synchronously while the game runs:
//   pictures  file name -> {blob, bitmap, image}: before a scene is built, every picture it
//             may show is decoded into a bitmap (in parallel, off the page's thread); the bitmap
//             is closed once the game has the pixels, or when a scene that does not need the
//             picture opens. Those the scene has not read once it is built are kept as image
//             elements instead, which hold the file and decode when read (web/ImageCodecsWeb.cpp)
//   written   the bytes of a picture the game wrote itself (their key) -> {width, height, rgba}
//   fonts     file path -> a FontFace family loaded into the document (web/FontWeb.cpp)
//   sounds    file path -> AudioBuffer, played by `player` (web/WebAudioBackend.cpp)
// The writable directory is the browser's IndexedDB file system (IDBFS): read back before the
// game starts; each file the game writes is stored on its own, and none is ever removed for
// being absent here, so two tabs never undo each other's files.
'use strict';

const BrindelleAssets = (() => {
  // Two 32-bit FNV-1a hashes and the length: the key of a picture by its bytes.
  function key(bytes) {
    let a = 0x811c9dc5, b = 0x01000193 ^ bytes.length;
    for (let i = 0; i < bytes.length; ++i) {
      a = Math.imul(a ^ bytes[i], 0x01000193);
      b = Math.imul(b ^ bytes[i], 0x050c5d1f);
    }
    return (a >>> 0).toString(16) + (b >>> 0).toString(16) + ':' + bytes.length;
  }

  // The stand-in file of a pack's picture, sound or font: this mark, then the file's name.
  const STAND_IN = [0x89, 0x42, 0x52, 0x57, 0x0a];  // "\x89BRW\n"
  function standIn(name) {
    const text = new TextEncoder().encode(name);
    const out = new Uint8Array(STAND_IN.length + text.length);
    out.set(STAND_IN);
    out.set(text, STAND_IN.length);
    return out;
  }
  function standInName(bytes) {
    if (bytes.length <= STAND_IN.length || STAND_IN.some((b, i) => bytes[i] !== b)) return null;
    return new TextDecoder().decode(bytes.subarray(STAND_IN.length));
  }

  function makePlayer(audio, sounds) {
    const musicGain = audio.createGain(), effectGain = audio.createGain();
    musicGain.connect(audio.destination);
    effectGain.connect(audio.destination);
    let music = null;  // {path, buffer, loop, offset, startedAt, source, paused, ended}
    const effects = new Map();
    const start = () => {
      if (!music.buffer) return;  // its sound is still on its way: it starts when it comes
      const s = audio.createBufferSource();
      s.buffer = music.buffer;
      s.loop = music.loop;
      s.connect(musicGain);
      const m = music;
      s.onended = () => { if (music === m && !m.paused) m.ended = true; };
      m.source = s;
      m.startedAt = audio.currentTime;
      s.start(0, m.offset);
    };
    const stopSource = (s) => { s.onended = null; try { s.stop(); } catch (e) {} };
    return {
      music(path, loop) {
        this.stopMusic();
        music = {path, buffer: sounds.get(path), loop, offset: 0, paused: false, ended: false};
        start();
      },
      // A sound has come in: the music waiting for it begins.
      arrived(path) {
        if (music && music.path === path && !music.buffer) {
          music.buffer = sounds.get(path);
          if (!music.paused) start();
        }
      },
      stopMusic() {
        if (music && music.source) stopSource(music.source);
        music = null;
      },
      pauseMusic(paused) {
        if (!music || paused === music.paused) return;
        music.paused = paused;
        if (!music.buffer) return;
        if (paused) {
          const played = music.offset + audio.currentTime - music.startedAt;
          music.offset = music.loop ? played % music.buffer.duration : Math.min(played, music.buffer.duration);
          stopSource(music.source);
        } else if (!music.ended) {
          start();
        }
      },
      musicPlaying() { return !!music && !!music.buffer && !music.paused && !music.ended; },
      effect(id, path, loop) {
        if (!sounds.has(path)) return;  // not here yet: an effect is of its moment
        const s = audio.createBufferSource();
        s.buffer = sounds.get(path);
        s.loop = loop;
        s.connect(effectGain);
        s.onended = () => effects.delete(id);
        effects.set(id, s);
        s.start();
      },
      stopEffect(id) {
        const s = effects.get(id);
        if (s) stopSource(s);
        effects.delete(id);
      },
      stopEffects() {
        for (const s of effects.values()) stopSource(s);
        effects.clear();
      },
      volume(isMusic, v) { (isMusic ? musicGain : effectGain).gain.value = v; },
    };
  }

  // ---- fetching a pack --------------------------------------------------------------------
  const RETRIES = 4, STALL_MS = 10000, BACKOFF_MS = 500;
  const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

  // The pack's bytes as a Blob. A failed or stalled download is tried again after 0.5, 1, 2,
  // 4 s, going on from the bytes it has where the server answers a range request. `onBytes`
  // hears every chunk's length.
  async function download(url, size, onBytes) {
    let parts = [], have = 0, why = '';
    const restart = () => {
      onBytes(-have);
      parts = [];
      have = 0;
    };
    for (let attempt = 0; attempt <= RETRIES; ++attempt) {
      if (attempt) await sleep(BACKOFF_MS << (attempt - 1));
      const abort = new AbortController();
      let timer = setTimeout(() => abort.abort(), STALL_MS);
      try {
        const response = await fetch(url, {signal: abort.signal, headers: have ? {Range: `bytes=${have}-`} : {}});
        if (response.status === 200 && have) {  // the server sends it whole again
          restart();
        } else if (!response.ok || (have && response.status !== 206)) {
          throw new Error('HTTP ' + response.status);
        } else if (have && !new RegExp(`^bytes ${have}-`).test(response.headers.get('Content-Range') || '')) {
          // The rest from somewhere else than where it stopped: appending it would mix the bytes.
          restart();
          throw new Error('a range from elsewhere: ' + response.headers.get('Content-Range'));
        }
        const reader = response.body.getReader();
        for (;;) {
          const {done, value} = await reader.read();
          if (done) break;
          clearTimeout(timer);
          timer = setTimeout(() => abort.abort(), STALL_MS);
          if (have + value.length > size) throw new Error('longer than its index says');
          parts.push(value);
          have += value.length;
          onBytes(value.length);
        }
        if (have !== size) throw new Error(`${have} bytes of ${size}`);
        const blob = new Blob(parts);
        if (!(await matchesName(url, blob))) {
          restart();  // a piece came wrong: the next try fetches it whole
          throw new Error('its bytes do not match its name');
        }
        return blob;
      } catch (e) {
        why = abort.signal.aborted ? 'no data for ' + STALL_MS / 1000 + ' s' : String(e && e.message || e);
        console.warn(`brindelle: ${url}: ${why}${attempt < RETRIES ? ', trying again' : ''}`);
      } finally {
        clearTimeout(timer);
      }
    }
    throw new Error(why);  // the console has the file's name
  }

  // A pack's name ends in the start of its bytes' SHA-256 ("pack-BathView-0123abcd89ef4567.bin"): true
  // when they match, or when the browser cannot hash here (a page not served securely).
  async function matchesName(url, blob) {
    const named = /-([0-9a-f]{16})\.bin$/.exec(url);
    if (!named || !(window.crypto && crypto.subtle)) return true;
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', await blob.arrayBuffer()));
    return [...digest.subarray(0, 8)].map((b) => b.toString(16).padStart(2, '0')).join('') === named[1];
  }

  // The pack from the browser's cache, else downloaded and put there once its bytes match its
  // name (which changes with them, so a cached pack is never stale).
  async function fetchPack(url, size, onBytes) {
    const cache = window.caches ? await caches.open('brindelle-packs').catch(() => null) : null;
    const hit = cache && await cache.match(url).catch(() => null);
    if (hit) {
      const blob = await hit.blob();
      if (blob.size === size) {
        onBytes(size);
        return blob;
      }
      // Out of the cache, or the service worker would answer the download with it again.
      await cache.delete(url).catch(() => {});
    }
    const blob = await download(url, size, onBytes);
    if (cache) await cache.put(url, new Response(blob)).catch(() => {});
    return blob;
  }

  // Drops the cached packs of earlier builds.
  async function prune(index) {
    if (!window.caches) return;
    const cache = await caches.open('brindelle-packs').catch(() => null);
    if (!cache) return;
    const keep = new Set(index.packs.map((p) => new URL(p.file, location.href).href));
    for (const request of await cache.keys()) if (!keep.has(request.url)) await cache.delete(request);
  }

  // ---- the tables ---------------------------------------------------------------------------
  function create() {
    const Context = window.AudioContext || window.webkitAudioContext;
    const audio = new Context();
    const sounds = new Map();
    let readCanvas = null, textCanvas = null;
    return {
      pictures: new Map(), written: new Map(), fonts: new Map(), sounds, audio, key, standInName,
      failures: [],  // the files that could not be decoded, with the reason
      player: makePlayer(audio, sounds),
      // A sound the index lists, here or on its way.
      soundComing: (path) => sounds.has(path) || soundsComing.has(path),
      // The size of a picture (a pack's by name, or one the game wrote by its bytes), or null;
      // read(out) then writes its straight RGBA, top row first, into `out`. A pack's picture
      // is let go once read: the game keeps the pixels.
      open(bytes) {
        const name = standInName(bytes);
        if (name === null) {
          const written = this.written.get(key(bytes));
          return written && {width: written.width, height: written.height, read: (out) => out.set(written.rgba)};
        }
        const p = this.pictures.get(name.replace(/^.*\//, ''));
        const source = p && (p.bitmap || p.image);
        if (!source) return null;
        const width = p.bitmap ? source.width : source.naturalWidth;
        const height = p.bitmap ? source.height : source.naturalHeight;
        return {width, height, read: (out) => {
          readCanvas = readCanvas || document.createElement('canvas');
          readCanvas.width = width;
          readCanvas.height = height;
          const c = readCanvas.getContext('2d', {willReadFrequently: true});
          c.drawImage(source, 0, 0);
          // A strip at a time: no page-sized array for the collector to find later.
          const rows = Math.max(1, Math.floor((1 << 20) / (width * 4)));
          for (let y = 0; y < height; y += rows) {
            const strip = c.getImageData(0, y, width, Math.min(rows, height - y)).data;
            out.set(strip, y * width * 4);
          }
          readCanvas.width = readCanvas.height = 1;  // no page-sized canvas kept
          letGo(p);
        }};
      },
      textContext() {
        textCanvas = textCanvas || document.createElement('canvas');
        return textCanvas.getContext('2d', {willReadFrequently: true});
      },
    };
  }
  const soundsComing = new Set();

  // A picture's bitmap (or image) let go.
  function letGo(p) {
    if (p.bitmap) p.bitmap.close();
    p.bitmap = null;
    p.image = null;
  }

  // A picture the scene did not show when it was built, but may later (another hair at the
  // makeup table): its decoded bitmap traded for an image element, which holds only the file
  // and decodes when the game reads it. The bitmap goes once the image is loaded, so the
  // picture is there throughout, and stays when `stale()` says the scene has gone meanwhile.
  // Each picture's element is made once and kept: new ones at every visit grew the renderer
  // round after round. Its blob URL goes once it has loaded (or failed): the element keeps the
  // file it read.
  async function keepUndecoded(p, stale) {
    if (!p.element) {
      const url = URL.createObjectURL(p.blob);
      p.element = new Image();
      p.element.src = url;
      p.loaded = new Promise((loaded, failed) => { p.element.onload = loaded; p.element.onerror = failed; })
        .finally(() => URL.revokeObjectURL(url));
    }
    const image = p.element;
    try {
      await p.loaded;
    } catch (e) {
      return;  // the bitmap stays
    }
    if (stale() || !p.bitmap) return;
    p.bitmap.close();
    p.bitmap = null;
    p.image = image;
  }

  // The picture decoded, for the game to ask for, unless `stale()` says it is no longer wanted
  // once it is.
  async function decode(p, stale) {
    if (p.bitmap) return;
    const bitmap = await createImageBitmap(p.blob);
    if (stale() || p.bitmap) return bitmap.close();
    letGo(p);  // its image, from an earlier visit: the bitmap is read faster
    p.bitmap = bitmap;
  }

  // A particle file's embedded picture (base64 of gzip'd or zlib'd PNG), keyed by the packed
  // bytes, which is what the particle system hands the picture decoder in this build.
  async function decodeEmbedded(assets, bytes) {
    const doc = new DOMParser().parseFromString(new TextDecoder().decode(bytes), 'application/xml');
    for (const k of doc.getElementsByTagName('key')) {
      if (k.textContent !== 'textureImageData' || !k.nextElementSibling) continue;
      const text = atob(k.nextElementSibling.textContent.replace(/\s+/g, ''));
      const packed = Uint8Array.from(text, (c) => c.charCodeAt(0));
      const gzip = packed[0] === 0x1f && packed[1] === 0x8b;
      const zlib = (packed[0] & 0x0f) === 8 && ((packed[0] << 8 | packed[1]) % 31) === 0;
      let picture = packed;
      if (gzip || zlib) {
        const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream(gzip ? 'gzip' : 'deflate'));
        picture = new Uint8Array(await new Response(stream).arrayBuffer());
      }
      await decodeWritten(assets, picture, key(packed));
    }
  }

  // A picture the game wrote (or a particle file embeds), decoded now and kept by its bytes.
  async function decodeWritten(assets, bytes, byKey) {
    const bitmap = await createImageBitmap(new Blob([bytes]));
    const c = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    c.drawImage(bitmap, 0, 0);
    assets.written.set(byKey || key(bytes), {width: bitmap.width, height: bitmap.height,
                                             rgba: c.getImageData(0, 0, bitmap.width, bitmap.height).data});
    bitmap.close();
  }

  const extension = (name) => (name.match(/\.([a-z0-9]+)$/i) || ['', ''])[1].toLowerCase();
  const isSound = (name) => ['mp3', 'm4a', 'wav', 'ogg', 'aac'].includes(extension(name));

  // Hands a pack's files over: pictures to the table (their bitmaps come later), stand-ins
  // and the small text files into the module's file system, sounds and fonts decoded.
  async function unpack(Module, pack, blob, assetDir) {
    const assets = Module.brindelleAssets, FS = Module.FS;
    for (const name of pack.onPages) FS.writeFile(assetDir + '/' + name, standIn(name));
    for (const [name, offset, size] of pack.files) {
      const part = blob.slice(offset, offset + size);
      const path = assetDir + '/' + name;
      const ext = extension(name);
      try {
        if (ext === 'png' || ext === 'jpg' || ext === 'jpeg') {
          assets.pictures.set(name, {blob: part, bitmap: null});
          FS.writeFile(path, standIn(name));
        } else if (isSound(name)) {
          // Its stand-in was written when the packs were listed: the game may ask for it early.
          assets.sounds.set(path, await assets.audio.decodeAudioData(await part.arrayBuffer()));
          assets.player.arrived(path);
        } else if (ext === 'ttf' || ext === 'otf') {
          const family = 'brindelle-' + name.replace(/[^A-Za-z0-9]+/g, '-');
          const face = new FontFace(family, await part.arrayBuffer());
          await face.load();
          document.fonts.add(face);
          assets.fonts.set(path, family);
          FS.writeFile(path, standIn(name));
        } else {
          const bytes = new Uint8Array(await part.arrayBuffer());
          FS.writeFile(path, bytes);
          if (ext === 'plist') await decodeEmbedded(assets, bytes);
        }
      } catch (e) {
        console.warn('brindelle: cannot unpack ' + name + ': ' + e);
        assets.failures.push(name + ': ' + e);
      }
    }
  }

  // ---- the packs on the road ------------------------------------------------------------------
  // index: {packs: [{file, bytes, files: [[name, offset, size]], onPages: [picture...]}],
  //         road: [scene...],
  //         scenes: {scene: {packs: [i...], files: [picture...]}}}
  function packs(Module, index, {assetDir, onProgress, onTrouble}) {
    const loading = new Map();  // pack index -> Promise of its unpacking
    const unpacked = new Set();
    const received = index.packs.map(() => 0);
    let current = null;         // the scene whose pictures are decoded
    let visit = 0;              // how many times a scene's pictures were decoded
    const load = (i) => {
      if (!loading.has(i)) {
        const pack = index.packs[i];
        const p = fetchPack(pack.file, pack.bytes, (n) => { received[i] += n; onProgress(); })
          .then((blob) => unpack(Module, pack, blob, assetDir))
          .then(() => { unpacked.add(i); });
        p.catch(() => loading.delete(i));  // asked again, it starts again
        loading.set(i, p);
      }
      return loading.get(i);
    };
    // A sound still on its way has its stand-in at once, so the game finds it: music asked for
    // before the sounds' pack is in starts when it comes, instead of being given up as missing.
    Module.FS.mkdirTree(assetDir);
    for (const pack of index.packs)
      for (const [name] of pack.files)
        if (isSound(name)) {
          soundsComing.add(assetDir + '/' + name);
          Module.FS.writeFile(assetDir + '/' + name, standIn(name));
        }
    const entryOf = (scene) => index.scenes[scene] || {packs: [0], files: []};
    const packsOf = (scene) => entryOf(scene).packs;
    return {
      index, load, packsOf,
      current: () => current,
      // The share of these packs' bytes received so far, 0..1.
      progress(list) {
        const total = list.reduce((s, i) => s + index.packs[i].bytes, 0);
        return total ? list.reduce((s, i) => s + Math.min(received[i], index.packs[i].bytes), 0) / total : 1;
      },
      // Every pack the scene needs in and its pictures decoded, the pictures it does not need
      // closed; true unless another scene was asked for meanwhile. Rejects when a pack could
      // not be fetched.
      async prepare(scene) {
        await Promise.all(packsOf(scene).map(load));
        const wanted = new Set(entryOf(scene).files);
        current = scene;
        ++visit;
        const pictures = Module.brindelleAssets.pictures;
        for (const [name, p] of pictures) if (!wanted.has(name)) letGo(p);
        const stale = () => current !== scene;  // another scene came meanwhile
        await Promise.all([...wanted].map((name) => {
          const p = pictures.get(name);
          return p && decode(p, stale).catch((e) => console.warn('brindelle: cannot decode ' + name + ': ' + e));
        }));
        return current === scene;
      },
      visit: () => visit,
      // Once the scene is built: the pictures it has not read yet kept undecoded until it does.
      // `asked` is visit() when it was built: a settle asked for an earlier visit of the same
      // scene (left and come back to meanwhile) would come too early for this one. True when
      // it ran.
      async settle(scene, asked) {
        const stale = () => current !== scene || visit !== asked;
        if (stale()) return false;
        const pictures = Module.brindelleAssets.pictures;
        await Promise.all(entryOf(scene).files.map((name) => {
          const p = pictures.get(name);
          return p && p.bitmap && keepUndecoded(p, stale);
        }));
        return true;
      },
      // The scene may be built now: nothing to fetch, its pictures decoded.
      ready: (scene) => current === scene && packsOf(scene).every((i) => unpacked.has(i)),
      // Every pack in the road's order, one at a time, behind whatever a scene asks for;
      // true when all are in. The cache then keeps only this index's packs.
      async fetchAll() {
        for (let i = 0; i < index.packs.length; ++i) {
          try {
            await load(i);
          } catch (e) {
            onTrouble(e);
            return false;
          }
        }
        await prune(index);
        return true;
      },
    };
  }

  // ---- the writable directory ------------------------------------------------------------------
  function readBack(FS) {
    return new Promise((done) => FS.syncfs(true, (err) => {
      if (err) console.warn('brindelle: the saved files could not be read: ' + err);
      done();
    }));
  }

  // The writable directory in IndexedDB, read back into the module's file system.
  async function mountWritable(Module, writableDir) {
    const FS = Module.FS, assets = Module.brindelleAssets;
    FS.mkdirTree(writableDir);
    FS.mount(FS.filesystems.IDBFS, {}, writableDir);
    await readBack(FS);
    persisted.clear();
    for (const name of FS.readdir(writableDir)) {
      const path = writableDir + '/' + name;
      if (!FS.isFile(FS.stat(path).mode)) continue;
      persisted.set(path, FS.stat(path).mtime.getTime());
      // The pictures the game saved on an earlier visit.
      if (/\.(png|jpe?g)$/i.test(name)) {
        try { await decodeWritten(assets, FS.readFile(path)); } catch (e) {}
      }
    }
    writable = writableDir;
  }
  const persisted = new Map();  // path -> the time of the copy in IndexedDB
  let writable = null;

  // Stores each file of the writable directory that changed since it was last stored, on its
  // own; a file this tab stored and the game has since removed is removed. A file another tab
  // stored is never touched. One run at a time; a call meanwhile runs once more after it.
  let writing = null, again = false;
  function persist(Module) {
    if (writing) {
      again = true;
      return writing;
    }
    writing = store(Module).catch((e) => console.warn('brindelle: the saved files could not be written: ' + e))
      .then(() => {
        writing = null;
        if (again) {
          again = false;
          return persist(Module);
        }
      });
    return writing;
  }
  async function store(Module) {
    if (!writable) return;
    const FS = Module.FS, IDBFS = FS.filesystems.IDBFS;
    const changed = [], gone = [];
    const here = new Set();
    for (const name of FS.readdir(writable)) {
      const path = writable + '/' + name, stat = FS.stat(path);
      if (!FS.isFile(stat.mode)) continue;
      here.add(path);
      if (persisted.get(path) !== stat.mtime.getTime()) changed.push([path, stat.mtime.getTime()]);
    }
    for (const path of persisted.keys()) if (!here.has(path)) gone.push(path);
    if (!changed.length && !gone.length) return;
    const db = await new Promise((ok, fail) => IDBFS.getDB(writable, (e, d) => (e ? fail(e) : ok(d))));
    const tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite'), files = tx.objectStore(IDBFS.DB_STORE_NAME);
    const done = new Promise((ok, fail) => { tx.oncomplete = ok; tx.onerror = tx.onabort = () => fail(tx.error); });
    // All in one transaction, asked for at once (it commits when nothing more is asked).
    for (const [path] of changed)
      IDBFS.loadLocalEntry(path, (e, entry) => { if (!e) IDBFS.storeRemoteEntry(files, path, entry, () => {}); });
    for (const path of gone) IDBFS.removeRemoteEntry(files, path, () => {});
    await done;
    for (const [path, time] of changed) persisted.set(path, time);
    for (const path of gone) persisted.delete(path);
  }

  return {create, packs, mountWritable, persist, key, decodeWritten};
})();
