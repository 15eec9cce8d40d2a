// Keeps the page's own files, so that after one visit the page loads and computes with no
// network. The build writes the list of files and a version made from their contents; a new
// version is fetched whole before it replaces the old one. Nothing else is stored, nothing
// typed among it.
const version = 'VERSION';
const files = [/* FILES */];
const cacheName = `liquidlimit-${version}`;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((n) => n !== cacheName).map((n) => caches.delete(n))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const url = new URL(event.request.url);
    if (event.request.method !== 'GET' || url.origin !== self.location.origin) {
        return;
    }
    // The page's address with or without index.html is the same file.
    const key = url.pathname.endsWith('/') ? new URL('index.html', url) : url;
    event.respondWith(caches.open(cacheName)
        .then((cache) => cache.match(key, { ignoreSearch: true }))
        .then((kept) => kept ?? fetch(event.request)));
});
