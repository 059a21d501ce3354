// The phone page in headless Chromium (the browser test's, tests/web/browser.mjs), as a phone
// player meets it: 390 x 844 CSS pixels at 3x with touch, the whole browser pinned by the
// caller (./run bench: taskset, two cores). Prints the figures bench/report.awk reads:
//   bytes received before the first frame, page open -> first frame on localhost (median of
//   three) and on an emulated 20 Mbit/s line with 40 ms latency, each activity scene's open
//   time from the menu (its card tapped -> the scene running, its pictures in) and the
//   canvas's from the dress-up room (its paint button, the way a player reaches it), the
//   frames per second each of them draws, and the renderer process's memory on the splash,
//   the menu, in each scene and after one and six rounds of them, beside a blank WebGL page's
//   of the same size.
//
//   node web_page.mjs WEB_DIR
import fs from 'node:fs';
import path from 'node:path';
import {launch, serve} from '../tests/web/browser.mjs';

const webDir = process.argv[2];
if (!webDir || !fs.existsSync(path.join(webDir, 'index.html'))) {
  console.error('usage: node web_page.mjs WEB_DIR (a built web host)');
  process.exit(2);
}
const PHONE = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true};
const LINE = {offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8};
// The activity cards of the first bride and the scenes they open.
const CARDS = [['bath1.png', 'BathView'], ['makeover1.png', 'facial_spa'], ['hairspa1.png', 'new_hair_sallon'],
               ['makeup1.png', 'weddingmakeup'], ['dressup1.png', 'dressup_girl1']];
const print = (group, figure, value) => console.log(`${group}\t${figure}\t${+value.toFixed(3)}`);
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The biggest renderer among this process's descendants (the page's; Chromium may keep a spare
// one, which is small): its resident megabytes, and of those its own (without the program's
// file pages, which every renderer shares, and which grow with the parts of Chromium a page
// uses): heap, WebAssembly memory, decoded pictures and the buffers it shares with the GPU
// process.
function processTree() {
  const children = new Map();
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const ppid = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /, '').split(' ')[1];
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(pid);
    } catch (e) { /* gone meanwhile */ }
  }
  return children;
}
function renderer() {
  const children = processTree();
  let best = {resident: 0, own: 0};
  const walk = (pid) => {
    for (const child of children.get(pid) || []) {
      try {
        if (fs.readFileSync(`/proc/${child}/cmdline`, 'utf8').includes('--type=renderer')) {
          const status = fs.readFileSync(`/proc/${child}/status`, 'utf8');
          const mb = (key) => +(status.match(new RegExp(key + ':\\s+(\\d+)')) || [0, 0])[1] / 1024;
          if (mb('VmRSS') > best.resident) best = {resident: mb('VmRSS'), own: mb('VmRSS') - mb('RssFile')};
        }
      } catch (e) { /* gone meanwhile */ }
      walk(child);
    }
  };
  walk(String(process.pid));
  return best;
}
function printMemory(group, where) {
  const r = renderer();
  print(group, `renderer MB ${where}`, r.resident);
  print(group, `renderer own MB ${where}`, r.own);
}

// Opens the page in a fresh context (nothing cached) and waits for the game's first frame:
// {seconds from the page's start, bytes received by then, the page}.
async function open(browser, url, line) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  if (line) await cdp.send('Network.emulateNetworkConditions', line);
  await page.goto(url);
  await page.waitForFunction(() => window.brindelleDebug && brindelleDebug.ready, null,
                             {timeout: 300000, polling: 'raf'});
  // The page's own account (resource timing): the bytes of every file it had whole by then.
  const {seconds, bytes} = await page.evaluate(() => {
    const start = brindelleDebug.startSeconds * 1000;
    const files = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return {seconds: start / 1000, bytes: files.filter((e) => e.responseEnd <= start)
      .reduce((sum, e) => sum + (e.encodedBodySize || 0), 0)};
  });
  return {seconds, bytes, context, page, cdp};
}

// The CPU seconds every process of the browser has used so far (user and system).
function browserCPU() {
  const children = processTree();
  let ticks = 0;
  const walk = (pid) => {
    for (const child of children.get(pid) || []) {
      try {
        const f = fs.readFileSync(`/proc/${child}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
        ticks += +f[11] + +f[12];  // utime, stime
      } catch (e) { /* gone meanwhile */ }
      walk(child);
    }
  };
  walk(String(process.pid));
  return ticks / 100;  // USER_HZ
}

// What the page holds on to (growth from round to round): the memory once the garbage is
// collected.
async function collected(cdp, where) {
  await cdp.send('HeapProfiler.collectGarbage');
  await sleep(2000);
  printMemory('web scenes', where + ', collected');
}

// The frames the page draws per second over two seconds, from its own requestAnimationFrame
// (the game draws on it too: the browser calls it as often as frames can be shown), with
// the scene's own animations going; and the browser's CPU milliseconds per frame meanwhile,
// all its processes together (two free cores have 33 ms of it in a 60th of a second), which
// a busy machine changes less than the frame rate.
async function printFrames(page, name) {
  const cpu0 = browserCPU(), t0 = Date.now();
  const rate = await framesPerSecond(page);
  print('web scenes', `${name} fps`, rate);
  print('web scenes', `${name} CPU ms per frame`, (browserCPU() - cpu0) * 1000 / (rate * (Date.now() - t0) / 1000));
}
const framesPerSecond = (page) => page.evaluate(() => new Promise((done) => {
  let n = 0, t0 = null;
  const frame = (t) => {
    if (t0 === null) t0 = t;
    else if (t - t0 >= 2000) return done(n * 1000 / (t - t0));
    else ++n;
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}));

// A blank page of the phone's size drawing WebGL into a canvas as big as the game's.
async function blankWebGL(browser) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.setContent(`<body style="margin:0"><canvas style="width:100vw;height:100vh;display:block"></canvas>
    <script>
      const c = document.querySelector('canvas');
      c.width = Math.min(768, Math.round(innerWidth * devicePixelRatio));
      c.height = Math.min(1024, Math.round(innerHeight * devicePixelRatio));
      const gl = c.getContext('webgl', {alpha: false, antialias: false, depth: false});
      let n = 0;
      const frame = () => {
        gl.clearColor((n++ % 60) / 60, 0.5, 0.5, 1);
        gl.clear(gl.COLOR_BUFFER_BIT);
        requestAnimationFrame(frame);
      };
      frame();
    </script>`);
  await sleep(2000);
  printMemory('web page', 'on a blank WebGL page');
  await context.close();
}

async function touch(cdp, page, type, x, y) {
  const p = await page.evaluate(([a, b]) => brindelleDebug.toPage(a, b), [x, y]);
  await cdp.send('Input.dispatchTouchEvent', {type, touchPoints: type === 'touchEnd' ? [] : [{x: p.x, y: p.y, id: 0}]});
}
async function tapAt(cdp, page, x, y) {
  await touch(cdp, page, 'touchStart', x, y);
  await sleep(50);
  await touch(cdp, page, 'touchEnd', x, y);
}
const scene = (page, name) => page.evaluate((n) => brindelleDebug.check('scene', n), name);
async function until(page, name, timeout = 120000) {
  await page.waitForFunction((n) => brindelleDebug.check('scene', n) && !brindelleDebug.waiting,
                             name, {timeout, polling: 'raf'});
}
async function tapPicture(cdp, page, picture) {
  const at = await page.evaluate((p) => brindelleDebug.findPicture(p), picture);
  if (!at) throw new Error('no ' + picture + ' on screen');
  await tapAt(cdp, page, at.x, at.y);
}
// On a bride's cards: the card shown (the forward arrow tapped until it is), tapped; when.
async function tapCard(cdp, page, picture) {
  for (let i = 0; i < 6; ++i) {
    const at = await page.evaluate((p) => brindelleDebug.findPicture(p), picture);
    if (at) {
      const t0 = Date.now();
      await tapAt(cdp, page, at.x, at.y);
      return t0;
    }
    await tapPicture(cdp, page, 'next.png');
    await sleep(600);
  }
  throw new Error('no card ' + picture);
}

const server = await serve(webDir);
const url = `http://127.0.0.1:${server.address().port}/index.html?debug`;
const browser = await launch();
try {
  const runs = [];
  for (let i = 0; i < 3; ++i) {
    const r = await open(browser, url);
    runs.push(r);
    if (i < 2) await r.context.close();
  }
  const sorted = runs.map((r) => r.seconds).sort((a, b) => a - b);
  print('web page', 'MB received before the first frame', runs[2].bytes / 1e6);
  print('web page', 'first frame on localhost s', sorted[1]);
  const {page, cdp, context} = runs[2];
  await sleep(2000);
  printMemory('web page', 'on the splash');
  await tapPicture(cdp, page, 'play_portrait.png');
  await until(page, 'HelloWorld');
  await sleep(2000);
  printMemory('web page', 'on the menu');
  // Each card's scene from the bride's cards and back, six rounds: the first one's figures,
  // and the memory once all six are done (it does not grow from round to round).
  for (let round = 0; round < 6; ++round) {
    for (const [card, name] of CARDS) {
      if (await scene(page, 'HelloWorld')) {
        await tapPicture(cdp, page, 'play.png');
        await until(page, 'char_selection');
        await sleep(500);
      }
      await tapPicture(cdp, page, 'character1.png');
      await until(page, 'girl1_selection');
      await sleep(700);
      const t0 = await tapCard(cdp, page, card);
      await until(page, name);
      if (round === 0) {
        print('web scenes', `${name} open ms`, Date.now() - t0);
        await sleep(2000);
        printMemory('web scenes', 'in ' + name);
        await printFrames(page, name);
      } else {
        await sleep(300);
      }
      if (round === 0 && name === 'dressup_girl1') {
        const t1 = Date.now();
        await tapPicture(cdp, page, 'paint.png');
        await until(page, 'Design');
        print('web scenes', 'Design open ms (from the dress-up room)', Date.now() - t1);
        await sleep(2000);
        printMemory('web scenes', 'in Design');
        await printFrames(page, 'Design');
      }
      // Back to the brides (the canvas goes back to the dress-up room first).
      for (let i = 0; i < 3 && !(await scene(page, 'char_selection')); ++i) {
        await page.keyboard.press('Escape');
        await sleep(400);
      }
      await until(page, 'char_selection');
      await sleep(500);
    }
    if (round === 0) await collected(cdp, 'after one round');
  }
  await sleep(2000);
  printMemory('web scenes', 'after six rounds');
  await collected(cdp, 'after six rounds');
  await context.close();
  const slow = await open(browser, url, LINE);
  print('web page', 'first frame on 20 Mbit/s, 40 ms s', slow.seconds);
  await slow.context.close();
  await blankWebGL(browser);
} finally {
  await browser.close();
  server.close();
}
