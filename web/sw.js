// Keeps the whole game for offline play. make-service-worker.py fills in the build's files
// and a hash of their contents, so a new build is a new worker with a cache of its own: the
// page takes it at its next start (never while a game runs), and no old program ever
// meets new data.
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'penguin-path-' + BUILD;

self.addEventListener('install', (event) => {
  // Asked for without the browser's own cache: what lands here is this build's.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('penguin-path-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page asks a waiting worker to take over when it starts, before any of the game loads.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page itself under any address of it (a level link's #, a ?): the cached page.
  const lookup = request.mode === 'navigate' ? caches.match('./', { cacheName: CACHE, ignoreSearch: true })
    : caches.match(request, { cacheName: CACHE, ignoreSearch: true });
  event.respondWith(lookup.then((hit) => hit || fetch(request)));
});
