// A whole quick match in the page of a phone held sideways: a tap starts it and the pitch
// shows, then the frame rate in SwiftShader and the page's memory to the final whistle.
"use strict";
const { describe, it, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./lib/harness");

// The stand-in player plays the user's side, at the shortest halves, with no extra time,
// so that the match reaches its end by itself.
const MATCH = "--quick-match+--autoplayer+--seed+5+--half-length+3+--no-extra-time";
const MEMORY_LIMIT = 256 * 1024 * 1024;
// What the game logs at the screens the test waits for.
const TAP_TO_START = /Press Any Key To Start Game Called Here/;
const HALF_TIME_SHOWN = /Half Time Panel Show Called Here/;
const HALF_TIME_HIDDEN = /Half Time Panel Hide Called Here/;
const FULL_TIME = /Time'sUp Game Over Panel Called Here/;

const seen = (page, pattern) => page.record.console.some((m) => pattern.test(m.text));
const mb = (bytes) => (bytes / (1024 * 1024)).toFixed(1);

async function pageMemory(page) {
  const metrics = await page.metrics();
  const wasm = await page.evaluate(() => (window.Module && Module.HEAP8 ? Module.HEAP8.length : 0));
  const resident = h.browserResidentMemory(page.browser());
  return { wasm, js: metrics.JSHeapTotalSize, total: wasm + metrics.JSHeapTotalSize,
           renderer: resident.renderer || 0, gpu: resident["gpu-process"] || 0 };
}

describe("a quick match in the page", () => {
  let server, browser, page;
  const memory = [];
  before(async () => {
    server = await h.startServer(h.siteDir());
    ({ browser } = await h.launchBrowser());
    page = await h.openPage(browser, h.PHONE_SIDEWAYS);
    await page.goto(`${server.url}index.html?args=${MATCH}`, { waitUntil: "domcontentloaded" });
  });
  after(h.cleanUpAll);

  it("starts at a tap and shows the pitch", { timeout: 180000 }, async () => {
    await h.waitForFrames(page, 1, 20000, "the first picture");
    await h.waitForConsole(page, TAP_TO_START, 90000);
    memory.push(await pageMemory(page));
    await h.tap(page, 0.5, 0.5);
    // The walk-out comes first; the match's broadcast camera fills the middle with grass.
    const shot = await h.screenshotUntil(page, "web-match-sideways.png",
                                         (image) => h.shareOf(image, h.isPitch, { x0: 0.2, y0: 0.3, x1: 0.8, y1: 0.9 }) > 0.5,
                                         120000);
    const grass = h.shareOf(shot.image, h.isPitch, { x0: 0.2, y0: 0.3, x1: 0.8, y1: 0.9 });
    assert.ok(shot.accepted, `no pitch after the tap: ${(100 * grass).toFixed(0)}% grass in the middle (see ${shot.file})`);
    assert.deepEqual(page.record.errors, []);
  });

  it("keeps the pitch on the screen when the phone turns upright and back", { timeout: 90000 }, async () => {
    const middle = { x0: 0.2, y0: 0.3, x1: 0.8, y1: 0.9 };
    for (const [viewport, name] of [[h.PHONE_UPRIGHT, "web-match-upright.png"], [h.PHONE_SIDEWAYS, "web-match-turned-back.png"]]) {
      await page.setViewport(viewport);
      const shot = await h.screenshotUntil(page, name, (image) => image.width === viewport.width &&
                                           h.shareOf(image, h.isPitch, middle) > 0.5, 30000);
      assert.ok(shot.accepted, `no pitch at ${viewport.width}x${viewport.height} (see ${shot.file})`);
    }
    assert.deepEqual(page.record.errors, []);
  });

  it("plays at a measured frame rate", { timeout: 60000 }, async () => {
    const f0 = await h.framesDrawn(page);
    const t0 = Date.now();
    await new Promise((r) => setTimeout(r, 10000));  // the measuring window itself
    const frames = (await h.framesDrawn(page)) - f0;
    const fps = frames / ((Date.now() - t0) / 1000);
    h.measure("frames per second of a match at 915x412 in SwiftShader", fps.toFixed(1));
    assert.ok(frames > 0, "the match drew no frame in 10 s");
  });

  it("stays under 256 MB to the final whistle", { timeout: 1080000 }, async () => {
    const deadline = Date.now() + 1000000;
    let halfTimeDone = false;
    while (!seen(page, FULL_TIME)) {
      assert.ok(Date.now() < deadline, "the match did not reach its end in time" +
                (seen(page, HALF_TIME_SHOWN) && !halfTimeDone ? " (it stayed at half time)" : ""));
      memory.push(await pageMemory(page));
      // Half time waits for the player: the highlighted control is the second half.
      if (seen(page, HALF_TIME_SHOWN) && !halfTimeDone) {
        halfTimeDone = seen(page, HALF_TIME_HIDDEN);
        if (!halfTimeDone) await page.keyboard.press("Enter");
      }
      await new Promise((r) => setTimeout(r, 2000));
      assert.deepEqual(page.record.errors, []);
    }
    memory.push(await pageMemory(page));
    const peak = memory.reduce((a, b) => (b.total > a.total ? b : a));
    h.measure("page memory at the start (wasm + JS heap)", `${mb(memory[0].wasm)} + ${mb(memory[0].js)}`, "MB");
    h.measure("page memory at its peak during the match (wasm + JS heap)", `${mb(peak.wasm)} + ${mb(peak.js)} = ${mb(peak.total)}`, "MB");
    const most = (key) => Math.max(...memory.map((m) => m[key]));
    h.measure("most resident memory of the largest renderer process / the GPU process (SwiftShader)",
              `${mb(most("renderer"))} / ${mb(most("gpu"))}`, "MB");
    h.measure("page memory at the final whistle (wasm + JS heap)",
              `${mb(memory[memory.length - 1].wasm)} + ${mb(memory[memory.length - 1].js)}`, "MB");
    assert.ok(seen(page, HALF_TIME_SHOWN) && seen(page, HALF_TIME_HIDDEN), "the match never went through half time");
    assert.ok(peak.total < MEMORY_LIMIT, `the page used ${mb(peak.total)} MB`);
    await h.screenshot(page, "web-match-over-sideways.png");
  });
});
