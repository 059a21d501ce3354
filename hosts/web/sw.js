// The page's service worker: after one visit the page, its scripts, the module, the icons and
// every pack are in the browser's caches, so a reload with the network gone starts the game
// and plays the whole road. The page, scripts, module and index come from the network first
// (a new build is seen at once) and from the cache when the network fails; a pack (its name
// changes with its bytes) from the cache first, where the page puts each one once it is whole.
'use strict';

const SHELL = 'brindelle-shell', PACKS = 'brindelle-packs';
const SHELL_FILES = ['index.html', 'web.js', 'preload.js', 'brindelle.js', 'brindelle.wasm', 'index.json',
                     'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(SHELL).then((c) => c.addAll(SHELL_FILES)).then(() => self.skipWaiting()));
});
self.addEventListener('activate', (e) => e.waitUntil(self.clients.claim()));

// The cache's key of a request: its address without the query (?debug and the like).
const keyOf = (request) => {
  const url = new URL(request.url);
  return url.origin + url.pathname;
};

self.addEventListener('fetch', (e) => {
  const request = e.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  if (/\/pack-[^/]*\.bin$/.test(new URL(request.url).pathname)) {
    if (request.headers.has('range')) return;  // a download going on where it stopped
    e.respondWith(caches.open(PACKS).then((c) => c.match(keyOf(request))).then((hit) => hit || fetch(request)));
    return;
  }
  e.respondWith(fetch(request).then((response) => {
    if (response.ok && response.status === 200) {
      const copy = response.clone();
      e.waitUntil(caches.open(SHELL).then((c) => c.put(keyOf(request), copy)));
    }
    return response;
  }, async () => {
    const cache = await caches.open(SHELL);
    // The page by any address of its folder ("/", "/?lang=de"): the one page there is.
    const hit = await cache.match(keyOf(request)) || (request.mode === 'navigate' && await cache.match('index.html'));
    return hit || Response.error();
  }));
});
