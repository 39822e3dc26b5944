"use strict";
// The page of `skyhop serve` in a real browser: Debian's chromium, headless, driven by
// puppeteer-core. Opens the page, types a DX target with the keyboard, waits for the prediction
// table and the hours chart and checks them, checks the live parts and the phone width, and takes
// the screenshot (SKYHOP_SCREENSHOT, default build/serve-page.png).
//   SKYHOP_BINARY  the built program (default build/debug/skyhop)
//   SKYHOP_STATION the station directory served (default station/)

const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(__dirname, "..", "..");
const binary = process.env.SKYHOP_BINARY || path.join(root, "build", "debug", "skyhop");
const station = process.env.SKYHOP_STATION || path.join(root, "station");
const screenshot = process.env.SKYHOP_SCREENSHOT || path.join(root, "build", "serve-page.png");
const chromium = process.env.SKYHOP_CHROMIUM || "/usr/bin/chromium";
const target = process.env.SKYHOP_TARGET || "JA1ABC";

let server, origin, browser, profile;
const outside = [];  // requests that left the server's origin

function startServer() {
  return new Promise((resolve, reject) => {
    server = spawn(binary, ["serve", "--listen", "127.0.0.1:0", "--station", station],
                   { stdio: ["ignore", "ignore", "pipe"] });
    let log = "";
    const timer = setTimeout(() => reject(new Error(`no listening line: ${log}`)), 15000);
    server.stderr.on("data", (chunk) => {
      log += chunk;
      const m = /listening on (http:\/\/127\.0\.0\.1:\d+)\//.exec(log);
      if (m && !origin) {
        origin = m[1];
        clearTimeout(timer);
        resolve();
      }
    });
    server.on("exit", (code) => reject(new Error(`skyhop serve ended (${code}): ${log}`)));
  });
}

before(async () => {
  await startServer();
  profile = fs.mkdtempSync(path.join(os.tmpdir(), "skyhop-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  browser = await puppeteer.launch({ executablePath: chromium, headless: true, args,
                                     timeout: 60000 });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill("SIGTERM");
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
});

async function openPage(width, height) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  page.on("request", (request) => {
    if (!request.url().startsWith(origin) && !request.url().startsWith("data:"))
      outside.push(request.url());
  });
  await page.goto(`${origin}/`, { waitUntil: "networkidle0", timeout: 60000 });
  return page;
}

const text = (page, selector) => page.$eval(selector, (e) => e.textContent.trim());

async function imageLoaded(page, selector) {
  await page.waitForFunction(
    (s) => { const i = document.querySelector(s); return i.complete && i.naturalWidth > 0; },
    { timeout: 60000 }, selector);
  return page.$eval(selector, (i) => [i.naturalWidth, i.naturalHeight]);
}

test("a typed call sign gives the prediction table and the hours chart", async () => {
  const page = await openPage(1280, 1000);
  await page.waitForFunction(() => document.getElementById("ssn").textContent !== "--");
  assert.match(await text(page, "#utc"), /^\d\d:\d\d:\d\d$/);
  assert.match(await text(page, "#ssn"), /^\d+$/);
  assert.deepEqual(await imageLoaded(page, "#map"), [640, 350]);

  // Keyboard only: the first Tab reaches the box, Enter asks.
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "target");
  await page.keyboard.type(target);
  await page.keyboard.press("Enter");
  await page.waitForFunction(
    () => document.querySelectorAll("#predict-table tbody tr").length === 8, { timeout: 60000 });
  const rows = await page.$$eval("#predict-table tbody tr",
                                 (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
  assert.deepEqual(rows.map((r) => r[0]),
                   ["28.5", "24.5", "21.0", "18.1", "14.0", "10.1", "7.0", "3.5"]);
  for (const r of rows) assert.match(r[1], /^-?\d+$/, `PR of ${r[0]} MHz`);
  assert.match(await text(page, "#summary"), /path: \d+ km, azimuth \d+°, \d+ hops?, ELEV/);
  assert.deepEqual(await imageLoaded(page, "#chart"), [640, 350]);
  assert.match(await page.$eval("#chart", (i) => i.src), /\/chart\.png\?to=/);
  assert.match(await page.$eval("#map", (i) => i.src), /\/map\.png\?to=/);
  assert.deepEqual(await imageLoaded(page, "#map"), [640, 350]);

  // Who can be worked now: bands with stations, or the line that says none is open.
  await page.waitForFunction(() => !/Looking/.test(document.getElementById("open-list").textContent),
                             { timeout: 120000 });
  const bands = await page.$$eval("#open-list .band h3", (hs) => hs.map((h) => h.textContent));
  const open = await text(page, "#open-list");
  assert.ok(bands.every((b) => /^\d+\.\d MHz \(\d+\)$/.test(b)), bands.join());
  assert.ok(bands.length > 0 || /No band is open/.test(open), open);

  fs.mkdirSync(path.dirname(screenshot), { recursive: true });
  await page.screenshot({ path: screenshot, fullPage: true });
  await page.close();
});

test("the coverage map follows the quantity chosen", async () => {
  const page = await openPage(1280, 1000);
  assert.deepEqual(await imageLoaded(page, "#coverage"), [400, 344]);
  assert.match(await page.$eval("#coverage", (i) => i.src), /\/coverage\.png\?show=best-band&step=2&/);
  assert.equal(await page.$eval("#band", (b) => b.disabled), true);
  await page.select("#show", "pr");
  assert.equal(await page.$eval("#band", (b) => b.disabled), false);
  await page.select("#band", "6");
  assert.match(await page.$eval("#coverage", (i) => i.src), /show=pr&band=6&step=2&/);
  assert.match(await page.$eval("#coverage", (i) => i.alt), /PR on 21\.0 MHz/);
  assert.deepEqual(await imageLoaded(page, "#coverage"), [400, 344]);
  await page.close();
});

test("a target the server cannot read is answered in the message line", async () => {
  const page = await openPage(1280, 1000);
  await page.type("#target", "91,0");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("message").textContent !== "");
  assert.match(await text(page, "#message"), /^to: /);
  assert.equal(await page.$eval("#prediction", (e) => e.hidden), true);
  await page.close();
});

test("on a phone's width nothing is wider than the screen", async () => {
  const page = await openPage(390, 844);
  await imageLoaded(page, "#map");
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(width <= 390, `page is ${width} px wide`);
  const mapWidth = await page.$eval("#map", (i) => i.getBoundingClientRect().width);
  assert.ok(mapWidth > 300 && mapWidth <= 390, `map is ${mapWidth} px wide`);
  await page.close();
});

test("nothing was fetched from outside the server", () => {
  assert.deepEqual(outside, []);
});
