// A phone held upright gets the menus' upright layout (one column across the screen), held
// sideways the sideways one (the column in the middle, the stadium either side), from the
// very first load and when the phone turns.
"use strict";
const { describe, it, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./lib/harness");

// The home screen's KICK OFF button is the widest green thing on it: how much of the
// width it takes tells the two layouts apart.
const layouts = [
  { name: "upright", viewport: h.PHONE_UPRIGHT, shot: "web-upright.png", span: (s) => s >= 0.8 },
  { name: "sideways", viewport: h.PHONE_SIDEWAYS, shot: "web-sideways.png", span: (s) => s > 0.2 && s <= 0.6 },
];

describe("the menus on a phone", () => {
  let server, browser;
  before(async () => {
    server = await h.startServer(h.siteDir());
    ({ browser } = await h.launchBrowser());
  });
  after(h.cleanUpAll);

  for (const layout of layouts) {
    it(`are laid out ${layout.name} at ${layout.viewport.width}x${layout.viewport.height}`, { timeout: 90000 },
       async () => {
      const page = await h.openPage(browser, layout.viewport);
      await page.goto(`${server.url}index.html?args=--screen+home`, { waitUntil: "domcontentloaded" });
      await h.waitForFrames(page, 1, 20000, "the first picture");
      const shot = await h.screenshotUntil(page, layout.shot, (image) => layout.span(h.widestRun(image, h.isButtonGreen)),
                                           45000);
      const span = h.widestRun(shot.image, h.isButtonGreen);
      assert.ok(shot.accepted, `the home screen's button spans ${(100 * span).toFixed(0)}% of the width, ` +
                `not what the ${layout.name} layout gives (see ${shot.file})`);
      assert.deepEqual(page.record.errors, []);
      await page.close();
    });
  }

  it("switch layout when the phone turns", { timeout: 120000 }, async () => {
    const page = await h.openPage(browser, h.PHONE_SIDEWAYS);
    await page.goto(`${server.url}index.html?args=--screen+home`, { waitUntil: "domcontentloaded" });
    await h.waitForFrames(page, 1, 20000, "the first picture");
    for (const layout of [layouts[1], layouts[0], layouts[1]]) {
      await page.setViewport(layout.viewport);
      const shot = await h.screenshotUntil(page, `web-turned-${layout.name}.png`,
                                           (image) => layout.span(h.widestRun(image, h.isButtonGreen)), 30000);
      assert.ok(shot.accepted, `after turning to ${layout.name} the layout did not follow (see ${shot.file})`);
    }
    assert.deepEqual(page.record.errors, []);
    await page.close();
  });
});
