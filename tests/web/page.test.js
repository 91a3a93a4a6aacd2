// The page itself: the first picture, a canvas that follows the window, the command line
// from the address, and a run that ends leaving its output in the console.
"use strict";
const { describe, it, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./lib/harness");

describe("the Elevens page", () => {
  let server, browser;
  before(async () => {
    server = await h.startServer(h.siteDir());
    ({ browser } = await h.launchBrowser());
  });
  after(h.cleanUpAll);

  it("draws its first picture within 8 s and shows no error", { timeout: 60000 }, async () => {
    const page = await h.openPage(browser, h.PHONE_SIDEWAYS);
    const started = Date.now();
    await page.goto(server.url, { waitUntil: "domcontentloaded" });
    await h.waitForFrames(page, 1, 8000, "the first picture");
    const firstPicture = Date.now() - started;
    h.measure("time to the first picture", firstPicture, "ms");
    await h.waitForFrames(page, 10, 20000);
    const shown = await page.evaluate(() => ({
      status: !document.getElementById("status").hidden,
      error: document.getElementById("error").hidden ? "" : document.getElementById("error").textContent,
    }));
    assert.equal(shown.error, "", "the page shows an error");
    assert.equal(shown.status, false, "the loading line is still up after the game drew");
    const { image } = await h.screenshot(page, "web-first-picture.png");
    // The page's own background is one dark colour; the game's picture is more.
    assert.ok(h.colourCount(image) > 1, "the canvas shows nothing but one colour");
    assert.deepEqual(page.record.errors, []);
    await page.close();
  });

  it("keeps the canvas on the whole window as the phone turns", { timeout: 60000 }, async () => {
    const page = await h.openPage(browser, h.PHONE_SIDEWAYS);
    await page.goto(server.url, { waitUntil: "domcontentloaded" });
    await h.waitForFrames(page, 5, 20000);
    const canvasSize = () => page.evaluate(() => {
      const c = document.getElementById("canvas");
      const box = c.getBoundingClientRect();
      return { css: [Math.round(box.width), Math.round(box.height)], buffer: [c.width, c.height],
               scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight] };
    });
    for (const viewport of [h.PHONE_SIDEWAYS, h.PHONE_UPRIGHT, h.PHONE_SIDEWAYS]) {
      await page.setViewport(viewport);
      const want = [viewport.width, viewport.height];
      await page.waitForFunction((w, hgt) => {
        const c = document.getElementById("canvas");
        return c.width === w && c.height === hgt;
      }, { timeout: 10000, polling: 50 }, viewport.width, viewport.height).catch(() => {});
      const size = await canvasSize();
      assert.deepEqual(size.css, want, "the canvas does not cover the window");
      assert.deepEqual(size.buffer, want, "the game does not draw at the window's size");
      assert.deepEqual(size.scroll, want, "the page scrolls");
    }
    const frames = await h.framesDrawn(page);
    await h.waitForFrames(page, frames + 5, 10000, "frames after turning");
    assert.deepEqual(page.record.errors, []);
    await page.close();
  });

  it("asks for full screen at the first tap only, and takes a refusal quietly", { timeout: 60000 }, async () => {
    const page = await h.openPage(browser, h.PHONE_SIDEWAYS);
    // A browser that refuses every request, counting them.
    await page.evaluateOnNewDocument(() => {
      window.__fullscreenRequests = 0;
      Element.prototype.requestFullscreen = function () {
        window.__fullscreenRequests++;
        return Promise.reject(new TypeError("Permissions check failed"));
      };
    });
    await page.goto(`${server.url}index.html?args=--screen+home`, { waitUntil: "domcontentloaded" });
    await h.waitForFrames(page, 5, 20000);
    await page.mouse.click(20, 20);
    assert.equal(await page.evaluate(() => window.__fullscreenRequests), 0, "a mouse click asked for full screen");
    await h.tap(page, 0.05, 0.05);
    await h.tap(page, 0.05, 0.05);
    assert.equal(await page.evaluate(() => window.__fullscreenRequests), 1);
    const frames = await h.framesDrawn(page);
    await h.waitForFrames(page, frames + 5, 10000, "frames after the refusal");
    assert.deepEqual(page.record.errors, []);
    assert.equal(await page.evaluate(() => document.getElementById("error").hidden), true);
    await page.close();
  });

  // The game's command line comes from ?args=, words split on '+' or spaces.
  const finishedRuns = [
    { args: "--settings", code: 0, output: /^\{.*"MatchDifficulty"/, errorShown: false },
    { args: "--version", code: 0, output: /^Elevens \d+\.\d+/, errorShown: false },
    { args: "--no-such-option+5", output: /unknown option .--no-such-option/, errorShown: true },
  ];
  for (const run of finishedRuns) {
    it(`?args=${run.args} runs to its end and leaves its output`, { timeout: 60000 }, async () => {
      const page = await h.openPage(browser, h.PHONE_SIDEWAYS);
      await page.goto(`${server.url}index.html?args=${run.args}`, { waitUntil: "domcontentloaded" });
      const code = await h.waitForExit(page, 30000);
      if (run.errorShown) {
        assert.notEqual(code, 0, "a refused command line ended with exit code 0");
      } else {
        assert.equal(code, run.code);
      }
      await h.waitForConsole(page, run.output, 1000);
      const error = await page.evaluate(() => {
        const box = document.getElementById("error");
        return box.hidden ? "" : box.textContent;
      });
      if (run.errorShown) {
        assert.match(error, /exit code/, "the page does not show that the run failed");
      } else {
        assert.equal(error, "");
        assert.deepEqual(page.record.errors, []);
      }
      await page.close();
    });
  }
});
