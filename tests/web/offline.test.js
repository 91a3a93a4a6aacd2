// After the first visit the service worker holds the whole site: with the server gone the
// page still loads and plays, and a new build replaces the old cache at the next visit.
"use strict";
const { describe, it, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const h = require("./lib/harness");

const MAKE_SITE = path.join(h.ROOT, "tools", "web", "make_site.py");

function workerVersion(site) {
  return /const VERSION = "([0-9a-f]+)"/.exec(fs.readFileSync(path.join(site, "sw.js"), "utf8"))[1];
}

// Rebuilds the site in place from a copy of web/ with one line more in index.html: what a
// new build of the page looks like to the browser.
function rebuildSite(site, work, mark) {
  const web = path.join(work, "web-" + mark);
  fs.cpSync(path.join(h.ROOT, "web"), web, { recursive: true });
  const page = path.join(web, "index.html");
  fs.writeFileSync(page, fs.readFileSync(page, "utf8").replace("<title>", `<!-- ${mark} --><title>`));
  const game = path.join(work, "game");
  fs.mkdirSync(game, { recursive: true });
  for (const name of ["elevens.js", "elevens.wasm", "elevens.data"]) {
    fs.copyFileSync(path.join(site, name), path.join(game, name));
  }
  execFileSync("python3", [MAKE_SITE, "--game", game, "--out", site, "--web", web], { stdio: "ignore" });
}

async function siteCaches(page) {
  return page.evaluate(async () => {
    const names = (await caches.keys()).filter((n) => n.startsWith("elevens-"));
    const kept = {};
    for (const name of names) kept[name] = (await (await caches.open(name)).keys()).length;
    return kept;
  });
}

async function loadAndPlay(page, url, what) {
  await page.goto(url, { waitUntil: "domcontentloaded", timeout: 30000 });
  await h.waitForFrames(page, 10, 30000, what);
}

describe("the page offline", () => {
  let work, site, server, browser;
  before(async () => {
    // A copy of the site of its own, since this test builds it anew.
    work = fs.mkdtempSync(path.join(os.tmpdir(), "elevens-offline-"));
    site = path.join(work, "site");
    fs.cpSync(h.siteDir(), site, { recursive: true });
    server = await h.startServer(site);
    ({ browser } = await h.launchBrowser());
  });
  after(async () => {
    await h.cleanUpAll();
    fs.rmSync(work, { recursive: true, force: true });
  });

  it("keeps the whole site after the first visit and loads with the server stopped", { timeout: 120000 },
     async () => {
    const page = await h.openPage(browser, h.PHONE_SIDEWAYS);
    await loadAndPlay(page, server.url, "the first visit");
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller,
                               { timeout: 30000, polling: 100 })
      .catch(() => assert.fail("no service worker took the page over within 30 s"));
    const listed = JSON.parse(/const FILES = (\[.*?\]);/.exec(fs.readFileSync(path.join(site, "sw.js"), "utf8"))[1]);
    const caches = await siteCaches(page);
    assert.deepEqual(Object.keys(caches), ["elevens-" + workerVersion(site)]);
    assert.ok(Object.values(caches)[0] >= listed.length,
              `the cache holds ${Object.values(caches)[0]} of the site's ${listed.length} files`);

    // What the browser needs to offer "add to home screen": the manifest, its icons, the worker.
    const cdp = await page.createCDPSession();
    const manifest = await cdp.send("Page.getAppManifest");
    assert.deepEqual(manifest.errors, [], "the browser found faults in the manifest");
    const fields = JSON.parse(manifest.data);
    assert.equal(fields.name, "Elevens");
    assert.equal(fields.display, "fullscreen");
    assert.equal(fields.orientation, "any");
    assert.deepEqual(fields.icons.map((icon) => icon.sizes).sort(), ["192x192", "512x512"]);
    const installable = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installable.installabilityErrors, [], "the browser would not offer to install the page");
    await cdp.detach();

    await server.stop();
    const offline = await h.openPage(browser, h.PHONE_SIDEWAYS);
    await loadAndPlay(offline, `${server.url}index.html?args=--screen+home`, "the page with the server stopped");
    const { image } = await h.screenshot(offline, "web-offline.png");
    assert.ok(h.colourCount(image) > 1, "the page loaded offline but shows one colour");
    assert.deepEqual(offline.record.errors, []);
    await offline.close();
    await page.close();
  });

  it("takes a new build at the next visit and drops the old one", { timeout: 180000 }, async () => {
    const port = server.port;
    await server.stop();
    const first = workerVersion(site);
    rebuildSite(site, work, "second build");
    const second = workerVersion(site);
    assert.notEqual(second, first, "the rebuilt site kept its version");
    server = await h.startServer(site, { port });

    const page = await h.openPage(browser, h.PHONE_SIDEWAYS);
    await loadAndPlay(page, server.url, "the visit after the new build");
    // The visit finds the new worker; it keeps the new files and drops the old cache.
    await page.waitForFunction(async (want) => {
      const names = (await caches.keys()).filter((n) => n.startsWith("elevens-"));
      return names.length === 1 && names[0] === want;
    }, { timeout: 60000, polling: 250 }, "elevens-" + second)
      .catch(async () => assert.fail(`the caches are ${JSON.stringify(await siteCaches(page))}, ` +
                                     `not only elevens-${second}`));
    await page.close();

    await server.stop();
    const next = await h.openPage(browser, h.PHONE_SIDEWAYS);
    await loadAndPlay(next, server.url, "the new build with the server stopped");
    const html = await next.evaluate(() => document.documentElement.outerHTML);
    assert.match(html, /second build/, "the page offline is still the old build");
    assert.deepEqual(next.record.errors, []);
    await next.close();
  });
});
