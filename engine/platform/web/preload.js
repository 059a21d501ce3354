// The page's side of the engine's web backends. Before the game starts, the page fetches every
// file of the asset pack into the module's file system and has the browser decode it into the
// tables the backends read synchronously while the game runs:
//   pictures  the file's bytes (their key) -> an image element the browser has loaded (it
//             decodes it when the loader first draws it, and may drop the decoded pixels
//             again: a thousand pictures decoded at once would not fit a phone), or
//             {width, height, rgba} for a picture the game wrote itself (web/ImageCodecsWeb.cpp)
//   fonts     file path -> a FontFace family loaded into the document (web/FontWeb.cpp)
//   sounds    file path -> AudioBuffer, played by `player` (web/WebAudioBackend.cpp)
// The writable directory is the browser's IndexedDB file system (IDBFS): read back before the
// game starts, written back by persist() whenever the host asks.
'use strict';

const BrindelleAssets = (() => {
  // Two 32-bit FNV-1a hashes and the length: the pictures' table key.
  function key(bytes) {
    let a = 0x811c9dc5, b = 0x01000193 ^ bytes.length;
    for (let i = 0; i < bytes.length; ++i) {
      a = Math.imul(a ^ bytes[i], 0x01000193);
      b = Math.imul(b ^ bytes[i], 0x050c5d1f);
    }
    return (a >>> 0).toString(16) + (b >>> 0).toString(16) + ':' + bytes.length;
  }

  function makePlayer(audio, sounds) {
    const musicGain = audio.createGain(), effectGain = audio.createGain();
    musicGain.connect(audio.destination);
    effectGain.connect(audio.destination);
    let music = null;  // {buffer, loop, offset, startedAt, source, paused, ended}
    const effects = new Map();
    const start = () => {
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
        music = {buffer: sounds.get(path), loop, offset: 0, paused: false, ended: false};
        start();
      },
      stopMusic() {
        if (music && music.source) stopSource(music.source);
        music = null;
      },
      pauseMusic(paused) {
        if (!music || paused === music.paused) return;
        music.paused = paused;
        if (paused) {
          const played = music.offset + audio.currentTime - music.startedAt;
          music.offset = music.loop ? played % music.buffer.duration : Math.min(played, music.buffer.duration);
          stopSource(music.source);
        } else if (!music.ended) {
          start();
        }
      },
      musicPlaying() { return !!music && !music.paused && !music.ended; },
      effect(id, path, loop) {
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

  function create() {
    const Context = window.AudioContext || window.webkitAudioContext;
    const audio = new Context();
    const sounds = new Map();
    let readCanvas = null, textCanvas = null;
    return {
      pictures: new Map(), fonts: new Map(), sounds, audio, key,
      failures: [],  // the files that could not be fetched or decoded, with the reason
      player: makePlayer(audio, sounds),
      // Straight RGBA of a table entry, top row first.
      pixelsOf(picture) {
        if (picture.rgba) return picture.rgba;
        readCanvas = readCanvas || document.createElement('canvas');
        readCanvas.width = picture.width;
        readCanvas.height = picture.height;
        const c = readCanvas.getContext('2d', {willReadFrequently: true});
        c.clearRect(0, 0, picture.width, picture.height);
        c.drawImage(picture, 0, 0);
        return c.getImageData(0, 0, picture.width, picture.height).data;
      },
      textContext() {
        textCanvas = textCanvas || document.createElement('canvas');
        return textCanvas.getContext('2d', {willReadFrequently: true});
      },
    };
  }

  async function decodePicture(assets, bytes, packedKey) {
    const image = new Image();
    const url = URL.createObjectURL(new Blob([bytes]));
    await new Promise((loaded, failed) => {
      image.onload = loaded;
      image.onerror = () => failed(new Error('not a picture the browser reads'));
      image.src = url;
    });
    image.width = image.naturalWidth;
    image.height = image.naturalHeight;
    assets.pictures.set(packedKey || key(bytes), image);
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
      await decodePicture(assets, picture, key(packed));
    }
  }

  async function decodeFile(assets, path, bytes) {
    const ext = (path.match(/\.([a-z0-9]+)$/i) || ['', ''])[1].toLowerCase();
    if (ext === 'png' || ext === 'jpg' || ext === 'jpeg') {
      await decodePicture(assets, bytes);
    } else if (ext === 'mp3' || ext === 'm4a' || ext === 'wav' || ext === 'ogg' || ext === 'aac') {
      assets.sounds.set(path, await assets.audio.decodeAudioData(bytes.slice().buffer));
    } else if (ext === 'ttf' || ext === 'otf') {
      const family = 'brindelle-' + path.replace(/^.*\//, '').replace(/[^A-Za-z0-9]+/g, '-');
      const face = new FontFace(family, bytes);
      await face.load();
      document.fonts.add(face);
      assets.fonts.set(path, family);
    } else if (ext === 'plist') {
      await decodeEmbedded(assets, bytes);
    }
  }

  function sync(FS, populate) {
    return new Promise((done) => FS.syncfs(populate, (err) => {
      if (err) console.warn('brindelle: the saved files could not be ' + (populate ? 'read' : 'written') + ': ' + err);
      done(!err);
    }));
  }

  // Fetches the pack (every file of `list`, [[name, size], ...], one after the other) and
  // decodes each file into `assetDir`, after reading the writable directory back from
  // IndexedDB. A file that cannot be decoded is reported on the console and left out: the game
  // logs it as missing and goes on.
  async function preload(Module, {pack, list, assetDir, writableDir, onProgress}) {
    const FS = Module.FS, assets = Module.brindelleAssets;
    FS.mkdirTree(assetDir);
    FS.mkdirTree(writableDir);
    FS.mount(FS.filesystems.IDBFS, {}, writableDir);
    await sync(FS, true);
    const total = list.reduce((sum, [, size]) => sum + size, 0);
    const response = await fetch(pack);
    if (!response.ok) throw new Error(pack + ': HTTP ' + response.status);
    const bytes = new Uint8Array(total);
    const reader = response.body.getReader();
    for (let at = 0; ;) {
      const {done, value} = await reader.read();
      if (done) {
        if (at !== total) throw new Error(pack + ' has ' + at + ' bytes, not ' + total);
        break;
      }
      if (at + value.length > total) throw new Error(pack + ' is longer than its list');
      bytes.set(value, at);
      at += value.length;
      onProgress(at, 2 * total);  // the download is the first half of the bar, decoding the rest
    }
    let next = 0, offset = 0, decoded = 0;
    const files = list.map(([name, size]) => ({name, data: bytes.subarray(offset, offset += size)}));
    const worker = async () => {
      while (next < files.length) {
        const {name, data} = files[next++];
        const path = assetDir + '/' + name;
        try {
          FS.writeFile(path, data);
          await decodeFile(assets, path, data);
        } catch (e) {
          console.warn('brindelle: cannot preload ' + name + ': ' + e);
          assets.failures.push(name + ': ' + e);
        }
        decoded += data.length;
        onProgress(total + decoded, 2 * total);
      }
    };
    await Promise.all(Array.from({length: 8}, worker));
    // The pictures the game saved on an earlier visit.
    for (const name of FS.readdir(writableDir)) {
      if (!/\.(png|jpe?g)$/i.test(name)) continue;
      try { await decodePicture(assets, FS.readFile(writableDir + '/' + name)); } catch (e) {}
    }
  }

  // Writes the writable directory back to IndexedDB; one write at a time, the last call wins.
  let writing = null, again = false;
  function persist(Module) {
    if (writing) {
      again = true;
      return writing;
    }
    writing = sync(Module.FS, false).then(() => {
      writing = null;
      if (again) {
        again = false;
        return persist(Module);
      }
    });
    return writing;
  }

  return {create, preload, persist, key};
})();
