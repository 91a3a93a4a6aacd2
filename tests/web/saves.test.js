// The player's files live in the browser's IndexedDB: a setting saved in one visit is in
// force at the next, in the same browser session and after the browser was closed.
"use strict";
const { describe, it, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const h = require("./lib/harness");

const DATA_DIR = "/home/web_user/.local/share/elevens";

// Runs the game with `args` to its end; returns the settings line it printed.
async function settingsAfter(browser, url, args) {
  const page = await h.openPage(browser, h.PHONE_SIDEWAYS);
  await page.goto(`${url}index.html?args=${args}`, { waitUntil: "domcontentloaded" });
  const code = await h.waitForExit(page, 30000);
  assert.equal(code, 0, `?args=${args} ended with ${code}:\n${page.record.errors.join("\n")}`);
  const line = await h.waitForConsole(page, /^\{.*"MatchDifficulty"/, 1000);
  // Whatever the game saved is in IndexedDB once the page's last write-through is done.
  assert.equal(await page.evaluate(() => Module.elevensPersist()), true, "writing the saves through failed");
  assert.deepEqual(page.record.errors, []);
  await page.close();
  return JSON.parse(line);
}

describe("saves in the browser", () => {
  let server, profile;
  before(async () => {
    server = await h.startServer(h.siteDir());
    profile = fs.mkdtempSync(path.join(os.tmpdir(), "elevens-saves-profile-"));
  });
  after(async () => {
    await h.cleanUpAll();
    fs.rmSync(profile, { recursive: true, force: true });
  });

  it("a setting changed in one visit is in force at the next, and after the browser restarts",
     { timeout: 180000 }, async () => {
    let { browser, close } = await h.launchBrowser({ profile });
    const fresh = await settingsAfter(browser, server.url, "--settings");
    assert.notEqual(fresh.MatchDifficulty, "Hard", "a fresh profile already had Hard");

    const changed = await settingsAfter(browser, server.url, "--settings+difficulty=Hard+half-length=4");
    assert.equal(changed.MatchDifficulty, "Hard");
    const reloaded = await settingsAfter(browser, server.url, "--settings");
    assert.equal(reloaded.MatchDifficulty, "Hard", "the saved difficulty was lost at the reload");
    assert.equal(reloaded.HalfLength, 4, "the saved half length was lost at the reload");
    assert.equal(reloaded.source, "file");

    await close();
    ({ browser, close } = await h.launchBrowser({ profile }));
    const restarted = await settingsAfter(browser, server.url, "--settings");
    assert.equal(restarted.MatchDifficulty, "Hard", "the saved difficulty was lost when the browser restarted");
    const back = await settingsAfter(browser, server.url, "--settings+difficulty=Easy");
    assert.equal(back.MatchDifficulty, "Easy");
    assert.equal((await settingsAfter(browser, server.url, "--settings")).MatchDifficulty, "Easy");
    await close();
  });

  it("saves made in quick succession are written through one after another, the last one kept",
     { timeout: 120000 }, async () => {
    const { browser, close } = await h.launchBrowser();
    const page = await h.openPage(browser, h.PHONE_SIDEWAYS);
    await page.goto(`${server.url}index.html?args=--version`, { waitUntil: "domcontentloaded" });
    await h.waitForExit(page, 30000);
    const results = await page.evaluate(async (dir) => {
      const writes = [];
      for (let i = 1; i <= 6; i++) {
        FS.writeFile(dir + "/probe.txt", "save " + i);
        writes.push(Module.elevensPersist());
      }
      return Promise.all(writes);
    }, DATA_DIR);
    assert.deepEqual(results, [true, true, true, true, true, true]);
    assert.deepEqual(page.record.errors, [], "the writes through ran over each other");
    await page.close();

    const again = await h.openPage(browser, h.PHONE_SIDEWAYS);
    await again.goto(`${server.url}index.html?args=--version`, { waitUntil: "domcontentloaded" });
    await h.waitForExit(again, 30000);
    const kept = await again.evaluate((dir) => FS.readFile(dir + "/probe.txt", { encoding: "utf8" }), DATA_DIR);
    assert.equal(kept, "save 6");
    await again.close();
    await close();
  });
});
