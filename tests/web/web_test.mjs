// The web host in a real browser: headless Chromium (the system's, driven by playwright-core)
// with touch emulation opens the page built into WEB_DIR, and
//   road      plays tests/web/play.txt with real touch events (and Escape for `back`), checks
//             the game's state through the page's debug hook at every `expect`, and compares
//             each `shot` with the headless host's picture of the same script;
//   reload    settings of every type and a shared picture survive a page reload, and the
//             browser's back gesture is the back key;
//   corrupt   a damaged settings entry is kept aside and the game starts on defaults; a bad
//             line in a good entry is logged and the rest is read;
//   label     the salon's text measures as the headless host's FreeType label does;
//   desktop   a wide window gets a 3:4 column in the middle, and the mouse is a finger;
//   nowebgl   a browser without WebGL is told on the page, and the game does not run;
//   lifecycle eleven fingers at once, the page going to the background and back, and the
//             WebGL context lost and given back;
//   pinch     a pinch with one finger resting grows the canvas's sticker;
//   share     the canvas's share (asked as the finger lands) is made in that touch's end;
//   tabs      a second tab removes nothing the first one saved, and a new tab finds it;
//   streaming a scene whose pack is not in waits under a bar, and a download cut off halfway
//             goes on with a range request;
//   outage    a pack that keeps failing: words and a retry button (first pack and a scene's),
//             and the back key gives up on the scene;
//   mismatch  a pack whose bytes do not match its name is fetched again, never cached;
//   offline   after one visit, with the network gone, the page starts and opens every scene;
//   later     a picture a scene did not show when it was built (another hair at the makeup
//             table) waits undecoded, its blob URL let go, and is there when the player asks.
//
//   node web_test.mjs WEB_DIR HEADLESS_BINARY OUT_DIR [CASE...]
// Exits 0 when every case passes; prints one line per case and each check that failed.
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {launch, serve} from './browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [webDir, headless, outDir, ...only] = process.argv.slice(2);
if (!webDir || !headless || !outDir) {
  console.error('usage: node web_test.mjs WEB_DIR HEADLESS_BINARY OUT_DIR [CASE...]');
  process.exit(2);
}
const FRAME = 1 / 60;
// Per shot: the mean difference per channel (0..255) and the share of pixels off by more than
// a quarter in some channel. Text is drawn by the browser's canvas, not FreeType, and pictures
// pass through a 2D canvas: small differences along edges and in labels, not in the scene.
const MAX_MEAN = 3, MAX_OFF = 0.02;

// A phone held upright: 384 x 512 CSS pixels at 2x, the canvas 768 x 1024 pixels.
const PHONE = {viewport: {width: 384, height: 512}, deviceScaleFactor: 2, hasTouch: true, isMobile: true};

async function openPage(browser, url, log, device = PHONE, init = null) {
  const context = await browser.newContext({...device, acceptDownloads: true});
  const page = await context.newPage();
  if (init) await page.addInitScript(init);
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('page error: ' + e.message));
  await load(page, url);
  return {context, page, cdp: await context.newCDPSession(page)};
}

async function load(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.brindelleDebug && window.brindelleDebug.ready, null, {timeout: 120000});
  await frames(page, 1);  // the headless host's first frame
}

// n frames of the game; a scene that waits for its pictures is let in before the next one,
// where the headless host would have built it.
async function frames(page, n) {
  while (n > 0) {
    await page.waitForFunction(() => !brindelleDebug.waiting, null, {timeout: 60000});
    n -= await page.evaluate((k) => brindelleDebug.frames(k), n);
  }
}

// ---- the script, played with real input -----------------------------------------------------
class Player {
  constructor(page, cdp, fail) {
    this.page = page;
    this.cdp = cdp;
    this.fail = fail;
    this.fingers = new Map();  // finger -> page point, while down
    this.shots = [];
    this.dumps = {};
  }

  frames(n) { return frames(this.page, n); }

  async touch(type, finger, x, y) {
    const p = await this.page.evaluate(([a, b]) => brindelleDebug.toPage(a, b), [x, y]);
    if (type === 'touchEnd') this.fingers.delete(finger);
    else this.fingers.set(finger, p);
    // A touchEnd lists the fingers that lift (the others stay down); a start or move lists
    // every finger that is down.
    const touchPoints = type === 'touchEnd' ? [{x: p.x, y: p.y, id: finger}]
      : [...this.fingers].map(([id, q]) => ({x: q.x, y: q.y, id}));
    await this.cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
  }

  async tap(x, y) {
    await this.touch('touchStart', 0, x, y);
    await this.frames(1);
    await this.touch('touchEnd', 0, x, y);
    await this.frames(1);
  }

  async find(picture) {
    return this.page.evaluate((p) => brindelleDebug.findPicture(p), picture);
  }

  async expect(what, value, line) {
    let ok;
    if (what === 'picture' || what === 'nopicture') ok = !!(await this.find(value)) === (what === 'picture');
    else ok = await this.page.evaluate(([w, v]) => brindelleDebug.check(w, v), [what, value]);
    if (!ok) this.fail(`line ${line}: expect ${what} ${value}`);
  }

  async run(lines) {
    for (const {n, words} of lines) {
      const [cmd, ...args] = words;
      const num = args.map(Number);
      if (cmd === 'wait') await this.frames(Math.round(num[0] / FRAME));
      else if (cmd === 'tap') await this.tap(num[0], num[1]);
      else if (cmd === 'tapnode') {
        const p = await this.find(args[0]);
        if (!p) {
          this.fail(`line ${n}: no node on screen shows ${args[0]}`);
          return;
        }
        await this.tap(p.x, p.y);
      } else if (cmd === 'down' || cmd === 'move' || cmd === 'up') {
        await this.touch({down: 'touchStart', move: 'touchMove', up: 'touchEnd'}[cmd], num[0], num[1], num[2]);
        await this.frames(1);
      } else if (cmd === 'drag') {
        const steps = num[4] || 10;
        await this.touch('touchStart', 0, num[0], num[1]);
        await this.frames(1);
        for (let i = 1; i <= steps; ++i) {
          await this.touch('touchMove', 0, num[0] + (num[2] - num[0]) * i / steps, num[1] + (num[3] - num[1]) * i / steps);
          await this.frames(1);
        }
        await this.touch('touchEnd', 0, num[2], num[3]);
        await this.frames(1);
      } else if (cmd === 'scene') {
        await this.page.evaluate((name) => brindelleDebug.open(name), args[0]);
        await this.frames(1);
      } else if (cmd === 'back') {
        await this.page.keyboard.press('Escape');
        await this.frames(1);
      } else if (cmd === 'expect') {
        await this.expect(args[0], args.slice(1).join(' ').replace(/^"(.*)"$/, '$1'), n);
      } else if (cmd === 'dump') {
        this.dumps[args[0]] = await this.page.evaluate(() => brindelleDebug.scene());
      } else if (cmd === 'shot') {
        this.shots.push({name: args[0], url: await this.page.evaluate(() => brindelleDebug.shot())});
      } else {
        this.fail(`line ${n}: ${cmd} is not played in the browser`);
        return;
      }
    }
  }
}

function readScript(file) {
  return fs.readFileSync(file, 'utf8').split('\n').map((text, i) => ({n: i + 1, words: text.trim().split(/\s+/)}))
    .filter(({words}) => words[0] && !words[0].startsWith('#'));
}

// Both pictures decoded by the page, compared there: {mean, off} over every pixel's RGB.
async function compare(page, webUrl, reference) {
  const refUrl = reference.startsWith('data:') ? reference
    : 'data:image/png;base64,' + fs.readFileSync(reference).toString('base64');
  return page.evaluate(async ([a, b]) => {
    const pixels = async (url) => {
      const bitmap = await createImageBitmap(await (await fetch(url)).blob());
      const c = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      c.drawImage(bitmap, 0, 0);
      return c.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height)
      return {size: `${x.width}x${x.height} against ${y.width}x${y.height}`};
    let sum = 0, off = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(x.data[i + c] - y.data[i + c]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > 64) ++off;
    }
    const n = x.data.length / 4;
    return {mean: sum / (n * 3), off: off / n};
  }, [webUrl, refUrl]);
}

// ---- the cases ------------------------------------------------------------------------------
const cases = {
  async road(browser, base, fail, log) {
    const script = path.join(here, 'play.txt');
    const refDir = path.join(outDir, 'headless');
    fs.rmSync(refDir, {recursive: true, force: true});
    const ref = spawnSync(headless, ['--writable', path.join(outDir, 'headless-data'), '--shots', refDir, script],
                          {encoding: 'utf8'});
    if (ref.status !== 0) return fail('the headless host could not play the script: ' + ref.stderr);
    const {context, page, cdp} = await openPage(browser, base + '?debug&clock=manual', log);
    const started = await page.evaluate(() => brindelleDebug.startSeconds);
    console.log(`  the game started ${started.toFixed(1)} s after the page opened`);
    const player = new Player(page, cdp, fail);
    await player.run(readScript(script));
    // Every file of the packs fetched so far unpacked by the browser: each sound and font too.
    const index = JSON.parse(fs.readFileSync(path.join(webDir, 'index.json'), 'utf8'));
    const list = index.packs.flatMap((p) => p.files);
    await page.waitForFunction((n) => brindelleDebug.assets().sounds === n, list.filter(([name]) => /\.(mp3|m4a|wav)$/i.test(name)).length,
                               {timeout: 30000}).catch(() => {});
    const assets = await page.evaluate(() => brindelleDebug.assets());
    const of = (re) => list.filter(([name]) => re.test(name)).length;
    if (assets.failures.length) fail('the page could not unpack ' + assets.failures.join(' | '));
    if (assets.sounds !== of(/\.(mp3|m4a|wav)$/i)) fail(`${assets.sounds} of ${of(/\.(mp3|m4a|wav)$/i)} sounds decoded`);
    if (assets.fonts !== of(/\.(ttf|otf)$/i)) fail(`${assets.fonts} of ${of(/\.(ttf|otf)$/i)} fonts loaded`);
    const shotDir = path.join(outDir, 'web');
    fs.mkdirSync(shotDir, {recursive: true});
    for (const {name, url} of player.shots) {
      fs.writeFileSync(path.join(shotDir, name), Buffer.from(url.split(',')[1], 'base64'));
      const d = await compare(page, url, path.join(refDir, name));
      const figures = d.size || `mean ${d.mean.toFixed(2)}, ${(100 * d.off).toFixed(2)}% off`;
      console.log(`  ${name}: ${figures}`);
      if (d.size || d.mean > MAX_MEAN || d.off > MAX_OFF) fail(`${name} differs from the headless host's: ${figures}`);
    }
    // The comparison itself tells two scenes apart.
    if (player.shots.length > 1) {
      const d = await compare(page, player.shots[0].url, path.join(refDir, player.shots.at(-1).name));
      if (!(d.mean > MAX_MEAN)) fail(`the comparison does not tell the first shot from the last: mean ${d.mean}`);
    }
    const sound = await page.evaluate(() => brindelleDebug.audio());
    if (sound.context !== 'running' || !sound.music) fail('no music is playing: ' + JSON.stringify(sound));
    const state = await page.evaluate(() => brindelleDebug.state());
    if (state.log.some((l) => /cannot|unreadable/.test(l))) fail('the game logged a failure: ' +
      state.log.filter((l) => /cannot|unreadable/.test(l)).join(' | '));
    await context.close();
  },

  async reload(browser, base, fail, log) {
    const url = base + '?debug&clock=manual';
    const {context, page, cdp} = await openPage(browser, url, log);
    const settings = [['web_bool', 0, true], ['web_int', 1, -42], ['web_float', 2, 0.1],
                      ['web_text', 3, 'tab\there, new\nline, back\\slash, ünïcødé']];
    for (const [key, type, value] of settings)
      await page.evaluate(([k, t, v]) => brindelleDebug.setSetting(k, t, v), [key, type, value]);
    // The shared picture: the main menu's panel, its share button, the file in the writable folder.
    const player = new Player(page, cdp, fail);
    const download = page.waitForEvent('download', {timeout: 20000}).catch(() => null);
    await player.run(readScript(path.join(here, 'share.txt')));
    const shared = await page.evaluate(() => brindelleDebug.fileSize('/data/Image_Save.png'));
    if (shared <= 0) fail('the share left no picture in the writable folder');
    const offered = await download;
    const sheet = await page.evaluate(() => brindelleDebug.host.lastShare);
    if (!offered && !sheet) fail('the share was neither offered as a download nor through the share sheet');
    if (offered && offered.suggestedFilename() !== 'Brindelle.png') fail('the download is ' + offered.suggestedFilename());
    await page.evaluate(() => brindelleDebug.persist());

    await load(page, url);
    const state = await page.evaluate(() => brindelleDebug.state());
    for (const [key, , value] of settings) {
      const got = state.settings[key];
      const same = typeof value === 'number' && !Number.isInteger(value) ? Math.abs(got - value) < 1e-7 : got === value;
      if (!same) fail(`after the reload ${key} is ${JSON.stringify(got)}, not ${JSON.stringify(value)}`);
    }
    if (state.settings.SpineIndex !== 1 || state.settings.Ad_Gravity_Bottom !== false)
      fail('the launch keys are not in the store: ' + JSON.stringify(state.settings));
    const again = await page.evaluate(() => brindelleDebug.fileSize('/data/Image_Save.png'));
    if (again !== shared) fail(`after the reload the shared picture has ${again} bytes, not ${shared}`);
    // The browser's back gesture is the back key: on the splash it logs the game's line.
    await page.goBack();
    await page.waitForFunction(() => brindelleDebug.check('logged', 'Back Key Click'), null, {timeout: 5000})
      .catch(() => fail('the back gesture did not reach the game'));
    // A held Escape is one back key: the browser's key repeats are not more presses.
    const backs = async () => (await page.evaluate(() => brindelleDebug.state())).log
      .filter((l) => l.endsWith('Back Key Click')).length;
    const before = await backs();
    for (let i = 0; i < 3; ++i) await page.keyboard.down('Escape');  // the 2nd and 3rd repeat
    await page.keyboard.up('Escape');
    await frames(page, 1);
    const held = (await backs()) - before;
    if (held !== 1) fail(`a held Escape was ${held} back keys`);
    await context.close();
  },

  async corrupt(browser, base, fail, log) {
    const url = base + '?debug&clock=manual';
    const {context, page} = await openPage(browser, url, log);
    await page.evaluate(() => localStorage.setItem('brindelle:/data/settings.sqlite', 'SQLite format 3\0garbage'));
    await load(page, url);
    const line = "SettingsStore: '/data/settings.sqlite' is unreadable, kept aside as " +
                 "'brindelle:/data/settings.sqlite.corrupt'; starting empty";
    if (!(await page.evaluate((l) => brindelleDebug.check('logged', l), line))) fail('no log line: ' + line);
    const aside = await page.evaluate(() => localStorage.getItem('brindelle:/data/settings.sqlite.corrupt'));
    if (aside !== 'SQLite format 3\0garbage') fail('the damaged entry was not kept aside: ' + JSON.stringify(aside));
    const state = await page.evaluate(() => brindelleDebug.state());
    if (state.settings.SpineResetData !== 1000) fail('the game did not start on a fresh store');
    // A store of ours with one bad line: the rest is read, the bad line logged.
    await page.evaluate(() => localStorage.setItem('brindelle:/data/settings.sqlite',
                                                   'brindelle settings 1\n1\tgood\t7\n1\tbad\tseven\n3\tlast\tok'));
    await load(page, url);
    const after = await page.evaluate(() => brindelleDebug.state());
    if (after.settings.good !== 7 || after.settings.last !== 'ok' || 'bad' in after.settings)
      fail('a bad line spoiled the store: ' + JSON.stringify(after.settings));
    if (!(await page.evaluate(() => brindelleDebug.check('logged', "SettingsStore: entry 'bad' has a malformed value; ignored"))))
      fail('the bad line was not logged');
    await context.close();
  },
};

// The first node of a scene graph dump that satisfies `test`.
function findNode(node, test) {
  if (test(node)) return node;
  for (const child of node.children || []) {
    const found = findNode(child, test);
    if (found) return found;
  }
  return null;
}

Object.assign(cases, {
  async label(browser, base, fail, log) {
    const script = path.join(here, 'salon.txt'), refDir = path.join(outDir, 'headless-salon');
    const ref = spawnSync(headless, ['--writable', path.join(outDir, 'headless-data'), '--shots', refDir, script],
                          {encoding: 'utf8'});
    if (ref.status !== 0) return fail('the headless host could not play the script: ' + ref.stderr);
    const {context, page, cdp} = await openPage(browser, base + '?debug&clock=manual', log);
    const player = new Player(page, cdp, fail);
    await player.run(readScript(script));
    const isLabel = (n) => n.class === 'Label' && n.tag === 5000;
    const web = player.dumps['salon.json'] && findNode(player.dumps['salon.json'], isLabel);
    const native = findNode(JSON.parse(fs.readFileSync(path.join(refDir, 'salon.json'), 'utf8')), isLabel);
    if (!web || !native) return fail('no label in the salon');
    const [w, h] = web.box.slice(2), [nw, nh] = native.box.slice(2);
    console.log(`  the label is ${w} x ${h} in the page, ${nw} x ${nh} in the headless host`);
    if (Math.abs(w - nw) > 0.1 * nw || Math.abs(h - nh) > 0.25 * nh) fail(`the label is ${w} x ${h}, not about ${nw} x ${nh}`);
    await context.close();
  },

  async desktop(browser, base, fail, log) {
    const {context, page} = await openPage(browser, base + '?debug&clock=manual', log,
                                           {viewport: {width: 1280, height: 720}, deviceScaleFactor: 1});
    const box = await page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return {left: r.left, width: r.width, height: r.height, pixels: [canvas.width, canvas.height]};
    });
    if (box.width !== 540 || box.height !== 720 || box.left !== 370 || box.pixels[0] !== 540)
      fail('the column is not 3:4 in the middle: ' + JSON.stringify(box));
    await frames(page, 30);
    const p = await page.evaluate(() => {
      const at = brindelleDebug.findPicture('play_portrait.png');
      return at && brindelleDebug.toPage(at.x, at.y);
    });
    if (!p) return fail('no play button on the splash');
    await page.mouse.move(p.x, p.y);
    await page.mouse.down();
    await frames(page, 1);
    await page.mouse.up();
    await frames(page, 30);
    if (!(await page.evaluate(() => brindelleDebug.check('scene', 'HelloWorld')))) fail('the click did not open the menu');
    await context.close();
  },

  async nowebgl(browser, base, fail, log) {
    // A browser without WebGL: the page says so where the loading bar was, and runs no frames.
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    page.on('console', (m) => log.push(m.text()));
    page.on('pageerror', (e) => log.push('page error: ' + e.message));
    await page.addInitScript(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
        return /webgl/.test(type) ? null : getContext.call(this, type, ...rest);
      };
    });
    await page.goto(base + '?debug');
    await page.waitForFunction(() => /WebGL/.test(document.body.innerText), null, {timeout: 60000})
      .catch(() => fail('no word to the player: ' + JSON.stringify(log.slice(-3))));
    if (await page.evaluate(() => brindelleDebug.ready)) fail('the game runs without WebGL');
    await context.close();
  },

  async lifecycle(browser, base, fail, log) {
    // The sounds' pack is held back until the splash's play has asked for the music.
    let release;
    const held = new Promise((done) => { release = done; });
    network.hook = (req, res, file) => {
      if (!/pack-sounds-/.test(file)) return false;
      held.then(() => {
        const data = fs.readFileSync(file);
        res.writeHead(200, {'Content-Length': data.length, 'Accept-Ranges': 'bytes'});
        res.end(data);
      });
      return true;
    };
    const {context, page, cdp} = await openPage(browser, base + '?debug&clock=manual', log);
    const player = new Player(page, cdp, fail);
    await player.run(readScript(path.join(here, 'share.txt')).slice(0, 4));  // on to the menu
    release();
    await page.waitForFunction(() => brindelleDebug.audio().music, null, {timeout: 30000})
      .catch(() => fail('the music asked for before its sound came in never started'));
    const touchPoints = Array.from({length: 11}, (_, i) => ({x: 20 + 30 * i, y: 200 + 10 * i, id: i}));
    for (const type of ['touchStart', 'touchMove']) {
      await cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
      await player.frames(2);
    }
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await player.frames(2);
    // Hidden: the music pauses; shown again: it plays on. Headless Chromium never hides a page
    // (another tab in front leaves it "visible"), so the page is told as a browser tells it.
    const visibility = (state) => page.evaluate((v) => {
      Object.defineProperty(document, 'visibilityState', {get: () => v, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    await visibility('hidden');
    if ((await page.evaluate(() => brindelleDebug.audio())).music) fail('the music plays on in the background');
    await visibility('visible');
    await player.frames(2);
    if (!(await page.evaluate(() => brindelleDebug.audio())).music) fail('the music did not come back');
    // The context lost and given back: the menu is drawn again, pictures and all.
    const before = await page.evaluate(() => brindelleDebug.shot());
    const lost = await page.evaluate(() => new Promise((done) => {
      const canvas = document.getElementById('canvas'), ext = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
      if (!ext) return done(false);
      canvas.addEventListener('webglcontextlost', () => setTimeout(() => ext.restoreContext(), 50), {once: true});
      canvas.addEventListener('webglcontextrestored', () => setTimeout(() => done(true), 0), {once: true});
      ext.loseContext();
    }));
    if (!lost) fail('no WEBGL_lose_context in this browser');
    await player.frames(2);
    const d = await compare(page, await page.evaluate(() => brindelleDebug.shot()), before);
    if (d.mean > MAX_MEAN) fail(`after the context came back the menu looks different: mean ${d.mean.toFixed(2)}`);
    await player.run(readScript(path.join(here, 'play.txt')).filter(({words}) => words.join(' ') === 'tapnode play.png'));
    await player.frames(30);
    await player.expect('scene', 'char_selection', 'after the fingers');
    const state = await page.evaluate(() => brindelleDebug.state());
    const errors = log.filter((l) => /page error|Aborted|RuntimeError/.test(l));
    if (errors.length) fail(errors.join(' | '));
    if (!state.log.length) fail('no game log');
    await context.close();
  },
});

// What the test's server does to some requests (a case sets it): true when it answered.
const network = {hook: () => false};

// On to a bride's cards, through the splash, the menu and the character selection.
async function toCards(player) {
  await player.run(readScript(path.join(here, 'play.txt')).filter(({n}) => n < 21));
}

// A tap whose scene may wait for its pictures: the frame after it does not wait with it.
async function tapNoWait(player, picture) {
  const p = await player.find(picture);
  if (!p) throw new Error('no ' + picture + ' on screen');
  await player.touch('touchStart', 0, p.x, p.y);
  await player.page.evaluate(() => brindelleDebug.frames(1));
  await player.touch('touchEnd', 0, p.x, p.y);
  await player.page.evaluate(() => brindelleDebug.frames(1));
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

Object.assign(cases, {
  async pinch(browser, base, fail, log) {
    const {context, page, cdp} = await openPage(browser, base + '?debug&clock=manual', log);
    const player = new Player(page, cdp, fail);
    await player.run(readScript(path.join(here, 'pinch.txt')));
    const sizes = (dump) => {
      const out = new Map();
      const walk = (n) => {
        if (n.class === 'Sprite' && n.picture) out.set(n.picture, n.scale[0]);
        (n.children || []).forEach(walk);
      };
      walk(dump);
      return out;
    };
    const before = sizes(player.dumps['before.json']), after = sizes(player.dumps['after.json']);
    const grown = [...after].filter(([picture, k]) => before.has(picture) && k > 2 * before.get(picture));
    if (grown.length !== 1) fail('the pinch with a resting finger did not grow the sticker: ' + JSON.stringify(grown));
    await context.close();
  },

  async share(browser, base, fail, log) {
    // The share sheet, as a phone's browser has it: it opens only inside a user's gesture,
    // which a touch's beginning is not on a phone (this Chromium's emulated touches count
    // from the start, so the test asks which event the share came in).
    const context = await browser.newContext({...PHONE, acceptDownloads: true});
    await context.addInitScript(() => {
      navigator.canShare = () => true;
      navigator.share = (data) => {
        window.sharedWith = {files: data.files.length, during: window.event ? window.event.type : 'no event'};
        return Promise.resolve();
      };
    });
    const page = await context.newPage();
    page.on('console', (m) => log.push(m.text()));
    await load(page, base + '?debug&clock=manual');
    const player = new Player(page, await context.newCDPSession(page), fail);
    // The canvas, as the pinch's script opens it; its share button asks as the finger lands.
    const script = readScript(path.join(here, 'pinch.txt'));
    await player.run(script.slice(0, script.findIndex(({words}) => words.join(' ') === 'expect scene Design') + 1));
    await player.run([{n: 0, words: ['tap', '700', '900']}, {n: 0, words: ['wait', '0.2']},
                      {n: 0, words: ['expect', 'host', 'SaveImageAndroidJNI']}]);
    const shared = await page.evaluate(() => window.sharedWith);
    if (!shared || shared.during !== 'touchend' || shared.files !== 1)
      fail('the share sheet was not asked for in the tap\'s end: ' + JSON.stringify(shared));
    await context.close();
  },

  async tabs(browser, base, fail, log) {
    const url = base + '?debug&clock=manual';
    const a = await openPage(browser, url, log);
    const b = await a.context.newPage();
    await load(b, url);  // open before the picture is saved: its folder has none
    await new Player(a.page, a.cdp, fail).run(readScript(path.join(here, 'share.txt')));
    await a.page.evaluate(() => brindelleDebug.persist());
    await b.evaluate(() => brindelleDebug.persist());
    await a.page.evaluate(() => brindelleDebug.persist());
    const c = await a.context.newPage();
    await load(c, url);
    const size = await c.evaluate(() => brindelleDebug.fileSize('/data/Image_Save.png'));
    const saved = await a.page.evaluate(() => brindelleDebug.fileSize('/data/Image_Save.png'));
    if (size <= 0 || size !== saved) fail(`a new tab finds ${size} bytes of the saved picture, not ${saved}`);
    await a.context.close();
  },

  async streaming(browser, base, fail, log) {
    // The bath's pack is held back; its first answer breaks off halfway.
    let release, cut = false;
    const held = new Promise((done) => { release = done; });
    const ranges = [];
    network.hook = (req, res, file) => {
      if (!/pack-BathView-/.test(file)) return false;
      if (req.headers.range) ranges.push(req.headers.range);
      if (cut) return false;
      cut = true;
      held.then(() => {
        const data = fs.readFileSync(file);
        res.writeHead(200, {'Content-Length': data.length, 'Accept-Ranges': 'bytes'});
        res.write(data.subarray(0, data.length >> 1), () => setTimeout(() => res.destroy(), 50));
      });
      return true;
    };
    const {context, page, cdp} = await openPage(browser, base + '?debug&clock=manual', log);
    const player = new Player(page, cdp, fail);
    await toCards(player);
    await tapNoWait(player, 'bath1.png');
    await sleep(400);
    const shown = await page.evaluate(() => ({waiting: brindelleDebug.waiting, bar: !document.getElementById('waiting').hidden}));
    if (!shown.waiting || !shown.bar) fail('the bath did not wait under a bar for its pictures: ' + JSON.stringify(shown));
    await page.screenshot({path: path.join(outDir, 'streaming-bar.png')});
    await player.expect('scene', 'girl1_selection', 'while waiting');
    release();
    await page.waitForFunction(() => !brindelleDebug.waiting, null, {timeout: 30000}).catch(() => fail('the bath never opened'));
    await player.frames(30);
    await player.expect('scene', 'BathView', 'after the pack came');
    await player.expect('picture', 'body_ipad.png', 'after the pack came');
    if (!ranges.length) fail('the broken download started again from zero');
    if (await page.evaluate(() => !document.getElementById('waiting').hidden)) fail('the bar stayed');
    await page.screenshot({path: path.join(outDir, 'streaming-bath.png')});
    const state = await page.evaluate(() => brindelleDebug.state());
    if (state.log.some((l) => /cannot/.test(l))) fail('the game logged a failure: ' + state.log.filter((l) => /cannot/.test(l)).join(' | '));
    await context.close();
  },

  async outage(browser, base, fail, log) {
    // No pack comes while the network is down: words and a button, and the button tries again
    // (or the back key gives up on the scene).
    let down = /pack-first-/;
    network.hook = (req, res, file) => {
      if (!down || !down.test(file)) return false;
      res.writeHead(503);
      res.end();
      return true;
    };
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    page.on('console', (m) => log.push(m.text()));
    const url = base + '?debug&clock=manual';
    await page.goto(url);
    const trouble = async (what) => {
      await page.waitForFunction(() => !document.getElementById('trouble').hidden, null, {timeout: 30000})
        .catch(() => fail(what + ': no word to the player'));
      const text = await page.evaluate(() => document.getElementById('trouble-text').textContent);
      if (!/could not load/.test(text)) fail(what + ': the page says ' + JSON.stringify(text));
    };
    await trouble('the first pack');
    await page.screenshot({path: path.join(outDir, 'outage-start.png')});
    down = /pack-BathView-/;
    await page.click('#retry');
    await page.waitForFunction(() => window.brindelleDebug && brindelleDebug.ready, null, {timeout: 30000})
      .catch(() => fail('the game did not start after the retry'));
    await frames(page, 1);
    const player = new Player(page, await context.newCDPSession(page), fail);
    await toCards(player);
    await tapNoWait(player, 'bath1.png');
    await trouble('the bath');
    await page.screenshot({path: path.join(outDir, 'outage-bath.png')});
    // The back key gives up on it: the cards play on; once the network is back the card opens.
    await page.keyboard.press('Escape');
    if (await page.evaluate(() => brindelleDebug.waiting || !document.getElementById('trouble').hidden))
      fail('the back key did not give up on the bath');
    await player.frames(10);
    await player.expect('scene', 'girl1_selection', 'after giving up');
    down = null;
    await tapNoWait(player, 'bath1.png');
    await page.waitForFunction(() => !brindelleDebug.waiting, null, {timeout: 30000}).catch(() => fail('the bath never opened'));
    await player.frames(30);
    await player.expect('scene', 'BathView', 'once the network is back');
    await context.close();
  },

  async mismatch(browser, base, fail, log) {
    // The bath's pack comes whole but with a byte changed: it is fetched again, and only the
    // right bytes are kept in the cache.
    let asked = 0;
    network.hook = (req, res, file) => {
      if (!/pack-BathView-/.test(file) || asked++) return false;
      const data = Buffer.from(fs.readFileSync(file));
      data[data.length >> 1] ^= 0xff;
      res.writeHead(200, {'Content-Length': data.length});
      res.end(data);
      return true;
    };
    const {context, page} = await openPage(browser, base + '?debug&clock=manual', log);
    await page.waitForFunction(() => brindelleDebug.streamed, null, {timeout: 60000}).catch(() => fail('the packs were not all fetched'));
    const file = JSON.parse(fs.readFileSync(path.join(webDir, 'index.json'), 'utf8')).packs
      .map((p) => p.file).find((f) => /pack-BathView-/.test(f));
    const cached = await page.evaluate(async (name) => {
      const hit = await (await caches.open('brindelle-packs')).match(name);
      return hit ? [...new Uint8Array(await hit.arrayBuffer())] : null;
    }, file);
    if (asked < 2) fail('the damaged pack was not fetched again');
    if (!cached || !Buffer.from(cached).equals(fs.readFileSync(path.join(webDir, file))))
      fail('the cache keeps other bytes than the pack\'s');
    await context.close();
  },

  async offline(browser, base, fail, log) {
    const url = base + '?debug&clock=manual';
    const {context, page} = await openPage(browser, url, log);
    await page.waitForFunction(() => brindelleDebug.streamed && navigator.serviceWorker.controller, null, {timeout: 60000})
      .catch(() => fail('the packs were not all fetched, or no service worker took the page'));
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    if (manifest.name !== 'Brindelle' || manifest.display !== 'fullscreen' || manifest.orientation !== 'portrait' ||
        manifest.icons.length < 2) fail('the app manifest is not an installable one: ' + JSON.stringify(manifest));
    await context.setOffline(true);
    await load(page, url);
    const icons = await page.evaluate(async () => (await fetch('icon-512.png')).ok);
    if (!icons) fail('the icons are not kept for offline');
    const index = JSON.parse(fs.readFileSync(path.join(webDir, 'index.json'), 'utf8'));
    for (const scene of index.road) {
      await page.evaluate((name) => brindelleDebug.open(name), scene);
      await frames(page, 20);
      if (!(await page.evaluate((name) => brindelleDebug.check('scene', name), scene))) fail(`offline, ${scene} did not open`);
    }
    const state = await page.evaluate(() => brindelleDebug.state());
    if (state.log.some((l) => /cannot/.test(l))) fail('offline, the game logged ' + state.log.filter((l) => /cannot/.test(l)).join(' | '));
    await context.close();
  },

  async later(browser, base, fail, log) {
    // The blob URLs the page has not let go of.
    const countURLs = () => {
      const held = window.heldURLs = new Set(), create = URL.createObjectURL, revoke = URL.revokeObjectURL;
      URL.createObjectURL = (o) => { const u = create(o); held.add(u); return u; };
      URL.revokeObjectURL = (u) => { held.delete(u); revoke(u); };
    };
    const {context, page, cdp} = await openPage(browser, base + '?debug&clock=manual', log, PHONE, countURLs);
    const player = new Player(page, cdp, fail);
    await player.run(readScript(path.join(here, 'later.txt')));
    await page.waitForFunction(() => brindelleDebug.settled === 'weddingmakeup', null, {timeout: 30000});
    const held = await page.evaluate(() => ({...brindelleDebug.assets(), urls: heldURLs.size}));
    if (held.bitmaps || !held.images || held.urls) fail('once built, the table still holds decoded bitmaps or blob URLs: ' + JSON.stringify(held));
    const hair = await player.find('wedding_side_hair_ipad (3).png');
    if (!hair) return fail('no third hair on the shelf');
    await player.tap(hair.x, hair.y);
    await player.frames(10);
    await player.expect('picture', 'makeup_hair_ipad (3).png', 'after the tap');
    const state = await page.evaluate(() => brindelleDebug.state());
    if (state.log.some((l) => /cannot/.test(l))) fail('the game logged ' + state.log.filter((l) => /cannot/.test(l)).join(' | '));
    await context.close();
  },
});

// ---- main -------------------------------------------------------------------------------------
fs.mkdirSync(outDir, {recursive: true});
const server = await serve(webDir, (req, res, file) => network.hook(req, res, file));
const base = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await launch();
let failed = 0;
for (const [name, run] of Object.entries(cases)) {
  if (only.length && !only.includes(name)) continue;
  const failures = [], log = [];
  const t0 = Date.now();
  try {
    await run(browser, base, (why) => failures.push(why), log);
  } catch (e) {
    failures.push(String(e && e.stack || e));
  }
  network.hook = () => false;
  console.log(`${failures.length ? 'FAIL' : 'ok'}  ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  for (const f of failures) console.log('  ' + f);
  if (failures.length) {
    failed++;
    fs.writeFileSync(path.join(outDir, name + '-console.txt'), log.join('\n') + '\n');
    console.log(`  the page's console is in ${path.join(outDir, name + '-console.txt')}`);
  }
}
await browser.close();
server.close();
process.exit(failed ? 1 : 0);
