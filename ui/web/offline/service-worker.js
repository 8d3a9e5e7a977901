// Keeps the page playable offline: every file of the page is cached when the worker installs, and
// each request of the page is answered from that cache first, the network only for what is not in
// it. The build puts PageFiles (the page's files, relative to this worker) and PageVersion (a hash
// of their contents) above this text, so that a new build is a new worker with a cache of its own.
/* global PageFiles, PageVersion */
const CacheName = `pokopon-${PageVersion}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CacheName).then((cache) => cache.addAll(['./', ...PageFiles])));
  // The page in the tab then plays offline from its first load on, not only from the next.
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((n) => n.startsWith('pokopon-') && n !== CacheName).map((n) => caches.delete(n))),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(
    caches.open(CacheName).then(async (cache) => {
      // The page's address with a query or a fragment is still the page.
      const cached = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
      return cached || fetch(request);
    }),
  );
});
