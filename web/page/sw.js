// Keeps the page's files so that it plays offline after one visit. Each
// file is fetched afresh while the network answers (so a new build shows
// at once) and taken from the cache when it does not. The page names its
// files once it has loaded them.
'use strict';

const CACHE = 'quorvane';

self.addEventListener('install', () => self.skipWaiting());
self.addEventListener('activate', (e) => e.waitUntil(self.clients.claim()));

self.addEventListener('message', (e) => {
  if (!e.data || !Array.isArray(e.data.files)) return;
  const mine = e.data.files.filter((url) => new URL(url).origin === self.location.origin);
  e.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(mine)).catch((err) => {
    console.warn('the page is not kept for offline play:', err);
  }));
});

self.addEventListener('fetch', (e) => {
  const { request } = e;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  e.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      e.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
    }
    return response;
  }).catch(async () => {
    const kept = await caches.match(request, { ignoreSearch: request.mode === 'navigate' });
    return kept || Response.error();
  }));
});
