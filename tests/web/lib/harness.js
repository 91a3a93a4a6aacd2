// What every browser test of the page needs: the site's server, Debian's chromium through
// puppeteer-core, the page's own signals and a look at its pixels.
"use strict";
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const puppeteer = require("puppeteer-core");
const { decodePng } = require("./png");

const ROOT = path.resolve(__dirname, "..", "..", "..");
const SERVE = path.join(ROOT, "tools", "web", "serve.py");
const CHROMIUM = process.env.ELEVENS_CHROMIUM || "/usr/bin/chromium";

function siteDir() {
  const dir = process.env.ELEVENS_WEB_SITE || path.join(ROOT, "build-web", "site");
  if (!fs.existsSync(path.join(dir, "index.html"))) {
    throw new Error(`no site in ${dir}: build it (tools/web/build.sh) or set ELEVENS_WEB_SITE`);
  }
  return dir;
}

// Screenshots and measurements go here (the build dir under CTest).
function outputDir() {
  const dir = process.env.ELEVENS_WEB_OUT || path.join(os.tmpdir(), "elevens-web-tests");
  fs.mkdirSync(dir, { recursive: true });
  return dir;
}

// Everything started here is ended here, even when a test fails half-way or node is
// interrupted: a server or a browser left running would hold the port and the CPU.
const cleanups = new Set();
async function cleanUpAll() {
  for (const cleanup of [...cleanups].reverse()) {
    try {
      await cleanup();
    } catch (error) {
      console.error("cleaning up: " + error.message);
    }
  }
  cleanups.clear();
}
for (const signal of ["SIGINT", "SIGTERM"]) {
  process.on(signal, () => cleanUpAll().finally(() => process.exit(1)));
}
process.on("exit", () => {
  // Last resort, synchronous: whatever is still running gets killed.
  for (const cleanup of cleanups) {
    if (cleanup.kill) cleanup.kill();
  }
});

// Starts serve.py on a port the system picks (or `port`), resolving once it listens.
function startServer(dir, { port = 0, timeoutMs = 15000 } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn("python3", [SERVE, dir, "--port", String(port), "--host", "127.0.0.1", "--quiet"],
                        { stdio: ["ignore", "pipe", "pipe"] });
    let output = "";
    let done = false;
    const stop = () => new Promise((stopped) => {
      cleanups.delete(stop);
      if (child.exitCode !== null || child.signalCode !== null) return stopped();
      child.once("exit", () => stopped());
      child.kill("SIGKILL");
    });
    stop.kill = () => child.kill("SIGKILL");
    cleanups.add(stop);
    const timer = setTimeout(() => fail(new Error(`serve.py did not start within ${timeoutMs} ms:\n${output}`)),
                             timeoutMs);
    function fail(error) {
      if (done) return;
      done = true;
      clearTimeout(timer);
      stop().then(() => reject(error));
    }
    const listen = (chunk) => {
      output += chunk;
      const found = /Serving .* on (http:\/\/[^\s]+\/)/.exec(output);
      if (found && !done) {
        done = true;
        clearTimeout(timer);
        resolve({ url: found[1], port: Number(new URL(found[1]).port), stop, process: child });
      }
    };
    child.stdout.setEncoding("utf8").on("data", listen);
    child.stderr.setEncoding("utf8").on("data", (chunk) => { output += chunk; });
    child.on("exit", (code) => fail(new Error(`serve.py exited (${code}) before serving:\n${output}`)));
  });
}

const CHROMIUM_ARGS = [
  "--use-angle=swiftshader",
  "--enable-unsafe-swiftshader",
  "--disable-background-networking",
  "--disable-component-update",
  "--no-first-run",
  "--disable-sync",
  "--no-default-browser-check",
  "--mute-audio",
  // Keep drawing at full speed although no window is visible.
  "--disable-background-timer-throttling",
  "--disable-renderer-backgrounding",
  "--disable-backgrounding-occluded-windows",
];

// A fresh profile each launch unless one is given (a reload test keeps its own).
async function launchBrowser({ profile } = {}) {
  if (!fs.existsSync(CHROMIUM)) throw new Error(`no browser at ${CHROMIUM} (apt-get install chromium)`);
  const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), "elevens-chromium-"));
  const args = [...CHROMIUM_ARGS, `--user-data-dir=${userDataDir}`];
  if (typeof process.getuid === "function" && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args,
    userDataDir,
    protocolTimeout: 120000,
    defaultViewport: null,
  });
  const close = async () => {
    cleanups.delete(close);
    try {
      await browser.close();
    } catch (error) {
      const child = browser.process();
      if (child) child.kill("SIGKILL");
    }
    if (!profile) fs.rmSync(userDataDir, { recursive: true, force: true });
  };
  close.kill = () => {
    const child = browser.process();
    if (child) child.kill("SIGKILL");
  };
  cleanups.add(close);
  return { browser, close, userDataDir };
}

const PHONE_UPRIGHT = { width: 412, height: 915, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };
const PHONE_SIDEWAYS = { width: 915, height: 412, isMobile: true, hasTouch: true, deviceScaleFactor: 1, isLandscape: true };

// A page that records everything that went wrong on it and everything the game printed.
async function openPage(browser, viewport = PHONE_SIDEWAYS) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const record = { errors: [], console: [] };
  page.on("pageerror", (error) => record.errors.push("page error: " + (error.message || error)));
  page.on("console", (message) => {
    const text = message.text();
    record.console.push({ type: message.type(), text });
    if (message.type() === "error") record.errors.push("console error: " + text);
  });
  page.on("requestfailed", (request) => {
    record.errors.push(`request failed: ${request.url()} (${request.failure() && request.failure().errorText})`);
  });
  page.record = record;
  return page;
}

// Frames the game has drawn since the page loaded (the page counts its main loop's turns).
function framesDrawn(page) {
  return page.evaluate(() => (window.Module && Module.elevensFrames ? Module.elevensFrames() : 0));
}

async function waitForFrames(page, count, timeoutMs, what = "frames") {
  try {
    await page.waitForFunction((n) => window.Module && Module.elevensFrames && Module.elevensFrames() >= n,
                               { timeout: timeoutMs, polling: 50 }, count);
  } catch (error) {
    const shown = await framesDrawn(page).catch(() => "?");
    const problems = page.record ? page.record.errors.join("\n") : "";
    throw new Error(`${what}: ${shown} of ${count} frames drawn within ${timeoutMs} ms\n${problems}`);
  }
}

// Waits until the page says its run ended; returns the exit code.
async function waitForExit(page, timeoutMs) {
  const line = await waitForConsole(page, /^Elevens ended with exit code -?\d+$/, timeoutMs);
  return Number(/(-?\d+)$/.exec(line)[1]);
}

async function waitForConsole(page, pattern, timeoutMs) {
  const started = Date.now();
  for (;;) {
    const found = page.record.console.find((m) => pattern.test(m.text));
    if (found) return found.text;
    if (Date.now() - started > timeoutMs) {
      const seen = page.record.console.map((m) => `  [${m.type}] ${m.text}`).join("\n");
      throw new Error(`no console line matching ${pattern} within ${timeoutMs} ms; the console had:\n${seen}`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}

async function screenshot(page, name) {
  const file = path.join(outputDir(), name);
  const buffer = Buffer.from(await page.screenshot({ path: file, type: "png" }));
  return { file, image: decodePng(buffer) };
}

// Share of the pixels in the given box (fractions of the image) that pass `test(r, g, b)`.
function shareOf(image, test, box = { x0: 0, y0: 0, x1: 1, y1: 1 }) {
  const xa = Math.floor(box.x0 * image.width), xb = Math.ceil(box.x1 * image.width);
  const ya = Math.floor(box.y0 * image.height), yb = Math.ceil(box.y1 * image.height);
  let hits = 0, total = 0;
  for (let y = ya; y < yb; y++) {
    for (let x = xa; x < xb; x++) {
      const i = (y * image.width + x) * 4;
      if (test(image.data[i], image.data[i + 1], image.data[i + 2])) hits++;
      total++;
    }
  }
  return total ? hits / total : 0;
}

// The match's grass (about 59,120,45 in its stripes); the menus' stadium grass is darker and
// their green buttons bluer.
const isPitch = (r, g, b) => g > 80 && r < 0.75 * g && b < 0.5 * g;
// The menus' green buttons (KICK OFF): 41,168,92.
const isButtonGreen = (r, g, b) => Math.abs(r - 41) < 20 && Math.abs(g - 168) < 25 && Math.abs(b - 92) < 20;

// The widest horizontal run of pixels passing `test` on any row, as a share of the width.
function widestRun(image, test) {
  let widest = 0;
  for (let y = 0; y < image.height; y++) {
    let run = 0;
    for (let x = 0; x < image.width; x++) {
      const i = (y * image.width + x) * 4;
      run = test(image.data[i], image.data[i + 1], image.data[i + 2]) ? run + 1 : 0;
      if (run > widest) widest = run;
    }
  }
  return widest / image.width;
}

// Takes screenshots until `accept(image)` holds; returns the last one either way.
async function screenshotUntil(page, name, accept, timeoutMs) {
  const started = Date.now();
  for (;;) {
    const shot = await screenshot(page, name);
    if (accept(shot.image)) return { ...shot, accepted: true };
    if (Date.now() - started > timeoutMs) return { ...shot, accepted: false };
    await new Promise((r) => setTimeout(r, 250));
  }
}

// Writes a figure for the report beside the screenshots, and prints it.
function measure(name, value, unit) {
  const line = `measure: ${name} = ${value}${unit ? " " + unit : ""}`;
  console.log(line);
  fs.appendFileSync(path.join(outputDir(), "web-measurements.txt"), `${new Date().toISOString()} ${line}\n`);
}

// How many different colours (to a coarse step) a picture holds: a blank canvas has one.
function colourCount(image) {
  const seen = new Set();
  for (let i = 0; i < image.data.length; i += 4 * 7) {
    seen.add(((image.data[i] >> 4) << 8) | ((image.data[i + 1] >> 4) << 4) | (image.data[i + 2] >> 4));
  }
  return seen.size;
}

// The largest resident memory among the browser's processes of each kind (renderer,
// gpu-process, ...), in bytes (shared libraries included):
// what the page costs the phone beyond its wasm and JS heaps (SwiftShader's frame buffers,
// textures, decoded audio). Linux only; empty where /proc is missing.
function browserResidentMemory(browser) {
  const root = browser.process() && browser.process().pid;
  if (!root || !fs.existsSync("/proc")) return {};
  const parents = new Map();
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]));
    } catch (gone) {
      // The process ended while we looked.
    }
  }
  const isOurs = (pid) => {
    for (let p = pid, hops = 0; p > 1 && hops < 16; p = parents.get(p), hops++) if (p === root) return true;
    return false;
  };
  const byKind = {};
  for (const pid of parents.keys()) {
    if (!isOurs(pid)) continue;
    try {
      const kind = (/--type=([\w-]+)/.exec(fs.readFileSync(`/proc/${pid}/cmdline`, "utf8")) || [, "browser"])[1];
      const rss = /VmRSS:\s+(\d+) kB/.exec(fs.readFileSync(`/proc/${pid}/status`, "utf8"));
      if (rss) byKind[kind] = Math.max(byKind[kind] || 0, Number(rss[1]) * 1024);
    } catch (gone) {
      // As above.
    }
  }
  return byKind;
}

// Taps at a point given as fractions of the viewport.
async function tap(page, fx, fy) {
  const size = page.viewport();
  await page.touchscreen.tap(Math.round(fx * size.width), Math.round(fy * size.height));
}

module.exports = {
  ROOT, siteDir, outputDir, startServer, launchBrowser, openPage, framesDrawn, waitForFrames,
  waitForExit, waitForConsole, screenshot, screenshotUntil, shareOf, isPitch, isButtonGreen, widestRun, measure, colourCount, tap, cleanUpAll, browserResidentMemory,
  PHONE_UPRIGHT, PHONE_SIDEWAYS,
};
