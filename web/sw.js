// Ironclick's service worker: keeps the game's files so that the page starts without a
// network after the first visit. The build writes the list and a version from their contents.
'use strict';
const VERSION = 'ironclick-@IRONCLICK_VERSION@';
const FILES = [
  './',
@IRONCLICK_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(VERSION).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('ironclick-') && k !== VERSION).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// The cached copy first (the version changes with every new build); the network for
// anything else, and the cached page for a visit without a network.
self.addEventListener('fetch', (event) => {
  const req = event.request;
  if (req.method !== 'GET' || new URL(req.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(VERSION).then((c) => c.match(req, { ignoreSearch: true }).then((hit) => {
      if (hit) return hit;
      return fetch(req).catch(() => (req.mode === 'navigate' ? c.match('./index.html') : Response.error()));
    })));
});
