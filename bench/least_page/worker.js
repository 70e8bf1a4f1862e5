// SPDX-License-Identifier: GPL-3.0-or-later
// The least page's service worker: keeps the page's two files and answers from them first.
const files = ["./", "worker.js"];
self.addEventListener("install", event => event.waitUntil(caches.open("least-page").then(cache => cache.addAll(files))));
self.addEventListener("activate", event => event.waitUntil(self.clients.claim()));
self.addEventListener("fetch", event =>
  event.respondWith(caches.match(event.request).then(cached => cached || fetch(event.request))));
