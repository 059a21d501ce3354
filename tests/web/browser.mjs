// What the browser test and the web bench share: a static server for the built page (it
// answers range requests, as a real one does) and the system's Chromium, launched as this
// machine allows.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {chromium} from 'playwright-core';

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.json': 'application/json', '.png': 'image/png', '.webp': 'image/webp',
               '.webmanifest': 'application/manifest+json'};

// Serves `root` on a free port of 127.0.0.1. `hook(req, res, file)` may answer a request itself
// (a test's failing network) by returning true.
export function serve(root, hook = () => false) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(root, path.normalize(name).replace(/^(\.\.[/\\])+/, ''));
    if (hook(req, res, file)) return;
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404);
        res.end();
        return;
      }
      const type = types[path.extname(file)] || 'application/octet-stream';
      // A download going on where it stopped asks for the rest.
      const range = /^bytes=(\d+)-$/.exec(req.headers.range || '');
      if (range && +range[1] < data.length) {
        res.writeHead(206, {'Content-Type': type, 'Accept-Ranges': 'bytes',
                            'Content-Range': `bytes ${range[1]}-${data.length - 1}/${data.length}`});
        res.end(data.subarray(+range[1]));
        return;
      }
      res.writeHead(200, {'Content-Type': type, 'Accept-Ranges': 'bytes'});
      res.end(data);
    });
  });
  return new Promise((ok) => server.listen(0, '127.0.0.1', () => ok(server)));
}

function chromiumPath() {
  if (process.env.BRINDELLE_CHROMIUM) return process.env.BRINDELLE_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error('no chromium on PATH (or set BRINDELLE_CHROMIUM)');
}

export function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    // playwright-core turns Chromium's sandbox off unless asked; Chromium refuses it only to root.
    chromiumSandbox: process.getuid() !== 0,
    // Without the network's background services: this machine's closed network refuses them.
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
  });
}
