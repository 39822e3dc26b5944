"use strict";
// The page of `skyhop serve` in a real browser: Debian's chromium, headless, driven by
// puppeteer-core. With the clock fixed by now=, checks the greyline map (night darker than day
// where the sun model puts them, the DX on the bearing `lookup` gives in the home-centred view),
// a deep link, the keyboard, the coverage layer, who can be worked now in the chosen mode, the
// phone width, that no script fails and that nothing is fetched from elsewhere; and takes the
// README's screenshots.
//   SKYHOP_BINARY       the built program (default build/debug/skyhop)
//   SKYHOP_STATION      the station directory served (default station/)
//   SKYHOP_SCREENSHOTS  where the screenshots go (default build/; docs/ renews the README's)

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
const shots = process.env.SKYHOP_SCREENSHOTS || path.join(root, "build");
const chromium = process.env.SKYHOP_CHROMIUM || "/usr/bin/chromium";
const target = process.env.SKYHOP_TARGET || "JA1ABC";
// Noon UTC at the December solstice: the sun stands over 23.4° S near Greenwich.
const now = "2026-12-21T12:00Z";

let server, origin, browser, profile;
const outside = [];   // requests that left the server's origin
const failures = [];  // script errors, console errors and failed answers, by page width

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
                "--font-render-hinting=none", `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  browser = await puppeteer.launch({ executablePath: chromium, headless: true, args,
                                     timeout: 60000 });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill("SIGTERM");
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
});

async function openPage(width, height, search) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  page.on("request", (request) => {
    if (!request.url().startsWith(origin) && !request.url().startsWith("data:"))
      outside.push(request.url());
  });
  page.on("pageerror", (error) => failures.push(`${width} px: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error") failures.push(`${width} px console: ${message.text()}`);
  });
  page.on("response", (response) => {
    if (response.status() >= 400) failures.push(`${width} px: ${response.status()} ${response.url()}`);
  });
  await page.goto(`${origin}/${search || ""}`, { waitUntil: "networkidle0", timeout: 60000 });
  return page;
}

const text = (page, selector) => page.$eval(selector, (e) => e.textContent.trim());

async function mapDrawn(page) {
  await page.waitForFunction(() => document.querySelectorAll("#map #night path").length === 4 &&
                                   document.querySelector("#map #outlines path"),
                             { timeout: 60000 });
}

async function predictionShown(page) {
  await page.waitForFunction(
    () => document.querySelectorAll("#predict-table tbody tr:not(.why-line)").length === 8 &&
          document.querySelector("#dx-mark"), { timeout: 60000 });
}

async function apiJson(page, address) {
  return page.evaluate(async (a) => (await fetch(a)).json(), address);
}

// The mean brightness (0 … 255) round each point of the element's picture as the screen shows
// it: the screenshot is read back in a page of its own.
async function brightness(page, selector, points) {
  const picture = await (await page.$(selector)).screenshot({ encoding: "base64" });
  const reader = await browser.newPage();
  const result = await reader.evaluate(async (png, pts) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    return pts.map(([fx, fy]) => {
      const x = Math.round(fx * image.width), y = Math.round(fy * image.height);
      const { data } = context.getImageData(x - 2, y - 2, 5, 5);
      let sum = 0;
      for (let i = 0; i < data.length; i += 4) sum += (data[i] + data[i + 1] + data[i + 2]) / 3;
      return sum / (data.length / 4);
    });
  }, picture, points);
  await reader.close();
  return result;
}

// Where a place lies on the window's map centred on the home meridian, as fractions of its width
// and height.
function worldPlace(lat, lon, homeLon) {
  const relative = ((lon - homeLon + 540) % 360 + 360) % 360 - 180;
  return [(relative + 180) / 360, (90 - lat) / 180];
}

test("with the clock fixed, the night side is darker than the day side", async () => {
  const page = await openPage(1280, 1000, `?now=${now}`);
  await mapDrawn(page);
  assert.equal(await text(page, "#utc"), "12:00:00");
  const home = (await apiJson(page, "/api/station")).home;
  // Both over open sea: the Gulf of Guinea with the sun 67° up, the mid-Pacific 67° below.
  const day = worldPlace(0, 0, home.lon), night = worldPlace(0, -170, home.lon);
  const [dayLight, nightLight] = await brightness(page, "#map", [day, night]);
  assert.ok(nightLight < dayLight * 0.75, `day ${dayLight}, night ${nightLight}`);
  // The sun's mark stands over the subsolar point.
  const box = await page.$eval("#map", (svg) => [svg.viewBox.baseVal.width, svg.viewBox.baseVal.height]);
  const sun = await page.$eval("#sun-mark", (c) => [c.cx.baseVal.value, c.cy.baseVal.value]);
  const [sx, sy] = worldPlace(-23.4, 0, home.lon);
  assert.ok(Math.abs(sun[0] / box[0] - sx) < 0.02 && Math.abs(sun[1] / box[1] - sy) < 0.02,
            `sun at ${sun}`);
  const legend = await text(page, "#legend");
  for (const word of ["Day", "Civil twilight", "Nautical twilight", "Astronomical twilight", "Night", "Home"])
    assert.ok(legend.includes(word), legend);
  await page.close();
});

test("a deep link shows the prediction without typing; the address follows the box", async () => {
  const page = await openPage(1280, 1000, `?to=${target}&long=1&band=20m&now=${now}`);
  await predictionShown(page);
  assert.equal(await page.$eval("#target", (i) => i.value), target);
  assert.equal(await page.$eval("#long", (i) => i.checked), true);
  assert.match(await text(page, "#summary"), /^Long path: \d+ km, azimuth \d+°, \d+ hops?, ELEV/);
  const chosen = await page.$$eval("#predict-table tr.chosen", (trs) => trs.map((tr) => tr.cells[0].textContent));
  assert.deepEqual(chosen, ["14.0"]);
  // The DX named, its time and the sun at both ends; a reason for every shut band.
  const facts = await text(page, "#dx-summary");
  assert.match(facts, /JA1ABC Japan, Kanto \(JA, CQ 25, ITU 45, AS\)/);
  assert.match(facts, /DX time 21:00 \(UTC\+9\)/);
  assert.match(facts, /DX sun sunrise \d\d:\d\dZ, sunset \d\d:\d\dZ/);
  assert.match(facts, /Home sun sunrise \d\d:\d\dZ, sunset \d\d:\d\dZ/);
  const rows = await page.$$eval("#predict-table tbody tr:not(.why-line)",
                                 (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
  for (const r of rows) {
    if (r[7] === "open") assert.equal(r[8], "");
    else assert.match(r[8], /^(above the MUF|below the LUF|too weak) \(/, r.join(" | "));
    assert.match(r[2], /^\d+$/, r.join(" | "));  // the ITU engine's reliability for the mode
  }
  assert.match(await page.$eval("#chart", (i) => i.src), /\/chart\.png\?to=JA1ABC&long&now=/);
  await page.waitForFunction(() => { const i = document.getElementById("chart"); return i.complete && i.naturalWidth === 640; });

  // The mode selector asks the ITU engine again: a weak-signal mode never does worse, and on
  // this path it does better somewhere; the column and the address name it.
  const reliability = () => page.$$eval("#predict-table tbody tr:not(.why-line)",
                                        (trs) => trs.map((tr) => Number(tr.cells[2].textContent)));
  const ssb = await reliability();
  await page.select("#mode", "WSPR");
  await page.waitForFunction(() => document.getElementById("reliability-head").textContent === "WSPR rel. %",
                             { timeout: 60000 });
  const wspr = await reliability();
  assert.ok(wspr.every((r, i) => r >= ssb[i]) && wspr.some((r, i) => r > ssb[i]),
            `SSB ${ssb.join()} WSPR ${wspr.join()}`);
  assert.match(await page.evaluate(() => location.search), /&mode=WSPR/);
  await page.select("#mode", "SSB");
  await page.waitForFunction(() => document.getElementById("reliability-head").textContent === "SSB rel. %");

  await page.click("#target", { clickCount: 3 });
  await page.keyboard.type("VK2");
  assert.equal(await page.evaluate(() => location.search), `?to=VK2&long=1&band=20m&now=${encodeURIComponent(now)}`);
  await page.close();
});

test("from home, the DX lies on the bearing lookup gives, the long path leaves on its own", async () => {
  const page = await openPage(1280, 1000, `?to=${target}&long=1&now=${now}`);
  await predictionShown(page);
  // Keyboard only: the view's radio buttons take the arrow keys.
  await page.focus("input[name=view][value=world]");
  await page.keyboard.press("ArrowRight");
  await page.waitForFunction(() => document.getElementById("map").dataset.view === "home");
  assert.match(await page.evaluate(() => location.search), /view=home/);
  const lookup = await apiJson(page, `/api/lookup?q=${target}&now=${now}`);
  const bearing = ([x0, y0], [x1, y1]) => ((Math.atan2(x1 - x0, y0 - y1) * 180 / Math.PI) + 360) % 360;
  const home = await page.$eval("#home-mark", (c) => [c.cx.baseVal.value, c.cy.baseVal.value]);
  const dx = await page.$eval("#dx-mark", (d) => [Number(d.dataset.x), Number(d.dataset.y)]);
  const near = (a, b) => Math.abs(((a - b + 540) % 360) - 180) < 1;
  assert.ok(near(bearing(home, dx), lookup.shortPath.azimuth),
            `DX at ${bearing(home, dx)}°, lookup says ${lookup.shortPath.azimuth}°`);
  // Great circles through home are straight lines from the centre: take the path's 20th point.
  const along = await page.$eval("#dx-path", (p) => p.getAttribute("d").match(/-?[\d.]+/g).slice(40, 42).map(Number));
  const heading = bearing(home, along);
  assert.ok(near(heading, lookup.longPath.azimuth), `long path leaves at ${heading}°`);
  // Land lighter than sea where both are in daylight: the Sahara and the mid-Atlantic.
  const rim = await page.$$eval("#marks circle", (cs) => Math.max(...cs.map((c) => c.r.baseVal.value)));
  const size = await page.$eval("#map", (svg) => [svg.viewBox.baseVal.width, svg.viewBox.baseVal.height]);
  const station = (await apiJson(page, "/api/station")).home;
  const where = (lat, lon) => {
    const h = { lat: station.lat * Math.PI / 180, lon: station.lon * Math.PI / 180 };
    const p = { lat: lat * Math.PI / 180, lon: lon * Math.PI / 180 };
    const dl = p.lon - h.lon;
    const y = Math.sin(dl) * Math.cos(p.lat);
    const x = Math.cos(h.lat) * Math.sin(p.lat) - Math.sin(h.lat) * Math.cos(p.lat) * Math.cos(dl);
    const z = Math.sin(h.lat) * Math.sin(p.lat) + Math.cos(h.lat) * Math.cos(p.lat) * Math.cos(dl);
    const r = Math.atan2(Math.hypot(x, y), z) / Math.PI * rim, b = Math.atan2(y, x);
    return [(home[0] + r * Math.sin(b)) / size[0], (home[1] - r * Math.cos(b)) / size[1]];
  };
  const [sahara, atlantic] = await brightness(page, "#map", [where(23, 10), where(35, -40)]);
  assert.ok(sahara > atlantic + 8, `Sahara ${sahara}, Atlantic ${atlantic}`);
  const rings = await page.$$eval("#marks text", (ts) => ts.map((t) => t.textContent));
  assert.ok(["5k km", "10k km", "15k km", "N", "E", "S", "W"].every((r) => rings.includes(r)), rings.join());
  await page.close();
});

test("a typed call sign by keyboard alone; the coverage layer on the same map", async () => {
  const page = await openPage(1280, 1000, `?now=${now}`);
  await mapDrawn(page);
  for (let i = 0; i < 12 && await page.evaluate(() => document.activeElement.id) !== "target"; ++i)
    await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "target");
  await page.keyboard.type(target);
  await page.keyboard.press("Enter");
  await predictionShown(page);
  assert.match(await text(page, "#summary"), /^Short path: \d+ km, azimuth \d+°/);
  assert.match(await page.evaluate(() => location.search), /^\?to=JA1ABC/);
  assert.match(await page.$eval("#classic", (a) => a.href), /\/map\.png\?to=JA1ABC&now=/);

  await page.select("#show", "best-band");
  await page.waitForFunction(() => document.querySelectorAll("#coverage-layer path").length > 0,
                             { timeout: 60000 });
  assert.equal(await page.$eval("#coverage-key", (k) => k.hidden), false);
  assert.match(await text(page, "#coverage-title"), /Best band \(MHz\) at 12:00Z/);
  const bins = await page.$$eval("#coverage-legend li", (lis) => lis.map((li) => li.textContent));
  assert.ok(bins.includes("14"), bins.join());
  assert.match(await page.evaluate(() => location.search), /show=best-band/);
  // The ITU engine's reliability layer, for the mode of the selector.
  await page.select("#show", "reliability");
  await page.waitForFunction(() => /SSB reliability on 20 m/.test(document.getElementById("coverage-title").textContent),
                             { timeout: 60000 });
  await page.select("#mode", "FT8");
  await page.waitForFunction(() => /FT8 reliability on 20 m/.test(document.getElementById("coverage-title").textContent) &&
                                   document.querySelectorAll("#coverage-layer path").length > 0,
                             { timeout: 60000 });
  assert.match(await page.evaluate(() => location.search), /mode=FT8.*show=reliability|show=reliability.*mode=FT8/);
  await page.select("#mode", "SSB");

  // Clicking the map predicts to that place: the middle of the world view is the home meridian.
  await page.select("#show", "none");
  const box = await (await page.$("#map")).boundingBox();
  await page.mouse.click(box.x + box.width * 0.5, box.y + box.height * 0.25);
  await page.waitForFunction(() => /^45\.\dN 75\.\dW$/.test(document.getElementById("target").value));
  await page.waitForFunction(() => /^45\.\dN 75\.\dW, FN/.test(document.getElementById("dx-summary").textContent),
                             { timeout: 60000 });
  await page.close();
});

// The list of who can be worked now, as the page shows it: per band its heading's count and the
// reliability of each station, in the order shown.
async function openList(page) {
  return page.$$eval("#open-list .band", (sections) => sections.map((s) => ({
    mhz: Number(s.dataset.mhz),
    heading: s.querySelector("h3").textContent,
    reliability: [...s.querySelectorAll("li small")].map((e) => Number(/(\d+) %$/.exec(e.textContent)[1])),
  })));
}

test("who can be worked now is the ITU engine's list for the mode of the selector", async () => {
  const page = await openPage(1280, 1000, `?now=${now}`);
  const listed = async (mode) => {
    await page.waitForFunction((m) => document.getElementById("open-title").textContent ===
                                      `Who can be worked now in ${m}`, { timeout: 120000 }, mode);
    const bands = await openList(page);
    const api = await apiJson(page, `/api/open?engine=itu&mode=${mode}&now=${now}`);
    // Every band of the answer, highest first, with as many stations as the answer has on it.
    const counts = new Map();
    for (const s of api.stations)
      for (const f of s.frequencies) counts.set(f.mhz, (counts.get(f.mhz) || 0) + 1);
    assert.deepEqual(bands.map((b) => b.mhz), [...counts.keys()].sort((a, b) => b - a));
    for (const b of bands) {
      assert.match(b.heading, /^\d+\.\d MHz \(\d+\)$/);
      assert.equal(Number(/\((\d+)\)/.exec(b.heading)[1]), counts.get(b.mhz), b.heading);
      assert.equal(b.reliability.length, counts.get(b.mhz), b.heading);
      assert.ok(b.reliability.every((r, i) => i === 0 || r <= b.reliability[i - 1]), `${b.heading}: ${b.reliability}`);
      assert.ok(b.reliability.every((r) => r >= api.minReliability - 0.5), `${b.heading}: ${b.reliability}`);
    }
    return new Map(bands.map((b) => [b.mhz, b.reliability.length]));
  };
  const ssb = await listed("SSB");
  assert.ok(ssb.size > 0, "no band usable in SSB at noon UTC");
  // A weak-signal mode gets through wherever SSB does, and somewhere more often.
  await page.select("#mode", "FT8");
  const ft8 = await listed("FT8");
  assert.ok([...ssb].every(([mhz, n]) => (ft8.get(mhz) || 0) >= n), `SSB ${[...ssb]} FT8 ${[...ft8]}`);
  assert.ok([...ft8].some(([mhz, n]) => n > (ssb.get(mhz) || 0)), `SSB ${[...ssb]} FT8 ${[...ft8]}`);
  await page.select("#mode", "SSB");
  assert.deepEqual(await listed("SSB"), ssb);
  await page.close();
});

test("a target the server cannot read is answered in the message line", async () => {
  const before = failures.length;
  const page = await openPage(1280, 1000);
  await page.type("#target", "91,0");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("message").textContent !== "");
  assert.match(await text(page, "#message"), /^to: /);
  assert.equal(await page.$eval("#prediction", (e) => e.hidden), true);
  // The refusal itself is no failure.
  const since = failures.splice(before);
  failures.push(...since.filter((f) => !/\b400\b/.test(f)));
  await page.close();
});

test("on a phone's width nothing is wider than the screen, in both views", async () => {
  const page = await openPage(390, 844, `?to=${target}&now=${now}`);
  await predictionShown(page);
  for (const view of ["world", "home"]) {
    await page.click(`input[name=view][value=${view}]`);
    await page.waitForFunction((v) => document.getElementById("map").dataset.view === v, {}, view);
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(width <= 390, `page is ${width} px wide`);
    const map = await page.$eval("#map", (m) => m.getBoundingClientRect().width);
    assert.ok(map > 300 && map <= 390, `map is ${map} px wide`);
    const smallest = await page.$$eval("#map text", (ts) => Math.min(...ts.map((t) => Number(t.getAttribute("font-size")))));
    const scale = await page.$eval("#map", (m) => m.getBoundingClientRect().width / m.viewBox.baseVal.width);
    assert.ok(smallest * scale >= 9.5, `map text of ${smallest * scale} px`);
  }
  await page.close();
});

test("the README's screenshots, at desktop and phone widths", async () => {
  fs.mkdirSync(shots, { recursive: true });
  const desktop = await openPage(1280, 900, `?to=${target}&now=${now}`);
  await predictionShown(desktop);
  await desktop.waitForFunction(() => document.querySelector("#open-list .note"), { timeout: 120000 });
  await desktop.screenshot({ path: path.join(shots, "serve-page.png"), fullPage: true });
  await desktop.close();
  const home = await openPage(1280, 900, `?to=${target}&view=home&show=best-band&now=${now}`);
  await predictionShown(home);
  await home.waitForFunction(() => document.querySelectorAll("#coverage-layer path").length > 0,
                             { timeout: 60000 });
  await (await home.$("section.map")).screenshot({ path: path.join(shots, "serve-page-home.png") });
  await home.close();
  const phone = await openPage(390, 844, `?to=${target}&now=${now}`);
  await predictionShown(phone);
  await phone.screenshot({ path: path.join(shots, "serve-page-phone.png") });
  await phone.close();
});

test("no script failed and nothing was fetched from outside the server", () => {
  assert.deepEqual(failures, []);
  assert.deepEqual(outside, []);
});
