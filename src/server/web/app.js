"use strict";
// The live page: the clock and sunspot number, the map redrawn every minute, a coverage map of
// the world from home, a prediction for the typed target with its hours chart, and who can be
// worked now, band by band. Everything comes from this server's own API.

const $ = (id) => document.getElementById(id);
let clockOffsetMs = 0;  // server clock minus this browser's clock
let zoneOffsetMs = 0;   // the server's local time minus UTC
let target = null;      // {to, long} of the last prediction

function query(params) {
  return Object.entries(params)
    .filter(([, v]) => v !== undefined && v !== false)
    .map(([k, v]) => v === true ? encodeURIComponent(k) : `${encodeURIComponent(k)}=${encodeURIComponent(v)}`)
    .join("&");
}

async function getJson(path, params) {
  const q = query(params || {});
  const response = await fetch(q ? `${path}?${q}` : path, { cache: "no-store" });
  const body = await response.json();
  if (!response.ok) throw new Error(body.error || `${response.status}`);
  return body;
}

// The value rounded as the screen shows it, never "-0".
function fixed(value, decimals) {
  const text = Number(value).toFixed(decimals);
  return /^-0(\.0*)?$/.test(text) ? text.slice(1) : text;
}

function showClock() {
  const now = new Date(Date.now() + clockOffsetMs);
  $("utc").textContent = now.toISOString().slice(11, 19);
}

async function loadStation() {
  const s = await getJson("/api/station");
  const utcMs = Date.parse(s.clock.utc);
  const [month, day, year] = s.clock.date.split("-");
  clockOffsetMs = utcMs - Date.now();
  zoneOffsetMs = Date.parse(`${year}-${month}-${day}T${s.clock.time}Z`) - utcMs;
  $("ssn").textContent = fixed(s.SSN, 0);
  const lat = s.home.lat, lon = s.home.lon;
  $("home").textContent = `${fixed(Math.abs(lat), 1)}${lat >= 0 ? "N" : "S"} ` +
                          `${fixed(Math.abs(lon), 1)}${lon >= 0 ? "E" : "W"}`;
  showClock();
}

// The server's local date and time of this minute, as the window's clock shows them; passed
// with every request so that each minute has pictures of its own.
function serverMinute() {
  const t = new Date(Date.now() + clockOffsetMs + zoneOffsetMs).toISOString();
  return { date: t.slice(0, 10), time: t.slice(11, 16) };
}

function refreshMap() {
  $("map").src = `/map.png?${query({ ...(target || {}), ...serverMinute() })}`;
}

const kCoverageStepDeg = 2;  // a quarter of the 1° grid's paths: quick enough for every minute

function refreshCoverage() {
  const show = $("show").value;
  const band = $("band");
  band.disabled = show !== "pr";
  const image = $("coverage");
  image.src = `/coverage.png?${query({ show, band: show === "pr" ? band.value : undefined,
                                       step: kCoverageStepDeg, ...serverMinute() })}`;
  const what = show === "pr" ? `the PR on ${band.selectedOptions[0].textContent}`
                             : $("show").selectedOptions[0].textContent.toLowerCase();
  image.alt = `World map from home coloured by ${what} to each place`;
}

function cell(row, text) {
  const td = document.createElement("td");
  td.textContent = text;
  row.appendChild(td);
}

function showPrediction(p) {
  $("summary").textContent =
    `${p.path === "long" ? "Long" : "Short"} path: ${fixed(p.rangeKm, 0)} km, azimuth ` +
    `${fixed(p.azimuth, 0)}°, ${p.hops} hop${p.hops === 1 ? "" : "s"}, ELEV ${fixed(p.ELEV, 1)}°, ` +
    `Fmuf ${fixed(p.Fmuf, 1)} MHz, F.LUF ${fixed(p["F.LUF"], 1)} MHz, ` +
    `E.CUTOFF ${fixed(p["E.CUTOFF"], 1)} MHz, SSN ${fixed(p.SSN, 0)}`;
  const body = $("predict-table").tBodies[0];
  body.replaceChildren();
  for (const b of [...p.bands].reverse()) {
    const row = document.createElement("tr");
    row.className = b.feasible ? "open" : "shut";
    cell(row, fixed(b.frequency, 1));
    cell(row, fixed(b.PR, 0));
    cell(row, fixed(b["TX.LOSS"], 0));
    cell(row, fixed(b["RX.LOSS"], 0));
    cell(row, fixed(b["REF.LOSS"], 0));
    cell(row, fixed(b.ABSORB, 0));
    cell(row, b.feasible ? "open" : "");
    body.appendChild(row);
  }
  $("prediction").hidden = false;
}

async function predict(wanted) {
  $("message").textContent = "";
  try {
    const when = serverMinute();
    const p = await getJson("/api/predict", { ...wanted, ...when });
    target = wanted;
    showPrediction(p);
    const chart = $("chart");
    chart.src = `/chart.png?${query({ ...wanted, date: when.date })}`;
    chart.alt = `Hours chart of the path to ${wanted.to}`;
    refreshMap();
  } catch (error) {
    $("message").textContent = error.message;
  }
}

const kShownPerBand = 8;

function stationList(entries) {
  const items = document.createElement("ul");
  for (const { station, PR } of entries) {
    const item = document.createElement("li");
    item.textContent = `${station.prefix} `;
    const detail = document.createElement("small");
    detail.textContent = `${station.country} ${fixed(PR, 0)} dB`;
    item.appendChild(detail);
    items.appendChild(item);
  }
  return items;
}

async function refreshOpen() {
  const list = $("open-list");
  try {
    const stations = await getJson("/api/open", serverMinute());
    const byBand = new Map();
    for (const s of stations) {
      for (const b of s.bands) {
        if (!byBand.has(b.frequency)) byBand.set(b.frequency, []);
        byBand.get(b.frequency).push({ station: s, PR: b.PR });
      }
    }
    list.replaceChildren();
    if (byBand.size === 0) list.textContent = "No band is open to any atlas station now.";
    for (const frequency of [...byBand.keys()].sort((a, b) => b - a)) {
      const section = document.createElement("div");
      section.className = "band";
      const heading = document.createElement("h3");
      const entries = byBand.get(frequency).sort((a, b) => b.PR - a.PR);
      heading.textContent = `${fixed(frequency, 1)} MHz (${entries.length})`;
      // The strongest few at once; all of them behind a disclosure that the keyboard opens.
      const items = stationList(entries.slice(0, kShownPerBand));
      section.append(heading, items);
      if (entries.length > kShownPerBand) {
        const more = document.createElement("details");
        const summary = document.createElement("summary");
        summary.textContent = `${entries.length - kShownPerBand} more`;
        more.append(summary, stationList(entries.slice(kShownPerBand)));
        section.append(more);
      }
      list.appendChild(section);
    }
  } catch (error) {
    list.textContent = `Not available: ${error.message}`;
  }
}

function everyMinute() {
  refreshMap();
  refreshCoverage();
  refreshOpen();
  loadStation().catch(() => {});
  if (target) predict(target);
}

document.addEventListener("DOMContentLoaded", () => {
  $("ask").addEventListener("submit", (event) => {
    event.preventDefault();
    const to = $("target").value.trim();
    if (to) predict({ to, long: $("long").checked });
  });
  $("show").addEventListener("change", refreshCoverage);
  $("band").addEventListener("change", refreshCoverage);
  loadStation()
    .then(() => { refreshMap(); refreshCoverage(); refreshOpen(); })
    .catch((error) => { $("message").textContent = error.message; });
  setInterval(showClock, 1000);
  // On the turn of each minute, as the window's timer redraws the map.
  const untilNextMinute = 60000 - ((Date.now() + clockOffsetMs) % 60000);
  setTimeout(() => { everyMinute(); setInterval(everyMinute, 60000); }, untilNextMinute + 500);
});
