// Keeps the whole site in one cache so that the game loads with no network after the first
// visit. make_site.py writes the version (a hash of the site's files) and the file list
// into the copy it puts in the site; a new build thus has a new cache name, and the old
// cache goes when the new worker takes over.
"use strict";

const VERSION = "@SITE_VERSION@";
const FILES = @SITE_FILES@;
const CACHE = "elevens-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Straight from the server: a copy in the HTTP cache may belong to the previous build.
    await cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })));
    // The new build serves the next load; a page open now has already read its files.
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith("elevens-") && name !== CACHE)
                           .map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

async function cacheFirst(request) {
  const cache = await caches.open(CACHE);
  // index.html?args=... is index.html: the query only carries the game's command line.
  const cached = await cache.match(request, { ignoreSearch: true });
  if (cached) return cached;
  if (request.mode === "navigate") {
    const page = await cache.match("index.html");
    if (page) return page;
  }
  const response = await fetch(request);
  if (response.ok && new URL(request.url).origin === self.location.origin) {
    cache.put(request, response.clone()).catch(() => {});
  }
  return response;
}

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  if (new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(cacheFirst(event.request));
});
