"use strict";
// The live page: a greyline map drawn here from the server's geography (the world centred on the
// home meridian, or home-centred azimuthal equidistant with range rings and bearings), the night
// shaded in steps of twilight from the sun model's subsolar point, the path to the DX and a
// coverage layer; a prediction for the typed or clicked target with why each band is shut and,
// beside each band's signal, the ITU engine's reliability for the chosen mode, the DX's entity,
// local time and sun, and its hours chart; and who can be worked now in that mode, band by band.
// Everything comes from this server's own API; the map is redrawn every minute.

const $ = (id) => document.getElementById(id);
const kSvg = "http://www.w3.org/2000/svg";
const kEarthRadiusKm = 6364;  // the prediction's, so that ranges read off the rings are its own
const kRingKm = 5000;
const kCoverageStepDeg = 2;   // a quarter of the 1° grid's paths: quick enough for every minute
const kBands = ["80m", "40m", "30m", "20m", "17m", "15m", "12m", "10m"];
const kBandMhz = [3.5, 7.0, 10.1, 14.0, 18.1, 21.0, 24.5, 28.5];
const kDeg = Math.PI / 180;

// Colours of the map, as attributes so that a copy of the picture keeps them.
const kColour = {
  sea: "#16344d", land: "#3b4a33", outline: "#c8d0b8", graticule: "#8a939c", night: "#000610",
  sun: "#ffd75e", home: "#ffffff", dx: "#ff6b6b", path: "#ffd75e", longPath: "#ff9f43",
  text: "#e8e8e8", rim: "#8a939c",
};
// Sun elevation limits of the shaded steps: the night side, then civil, nautical and
// astronomical twilight; each step darkens what lies below it.
const kShadeSteps = [
  { elevationDeg: 0, label: "Civil twilight" },
  { elevationDeg: -6, label: "Nautical twilight" },
  { elevationDeg: -12, label: "Astronomical twilight" },
  { elevationDeg: -18, label: "Night" },
];
const kShadeOpacity = 0.22;

const state = {
  now: null,            // the fixed moment of now=, or null for the clock
  view: "world",        // "world" or "home"
  show: "none",         // the coverage layer
  band: "20m",
  bandGiven: false,     // band came from the link or was chosen: it stays in the address
  station: null, sun: null, geography: null, coverage: null,
  target: null,         // {to, long} of the last prediction
  prediction: null, lookup: null,
  mode: "SSB",          // the operating mode the ITU engine judges the bands for
  itu: null,            // the ITU engine's prediction of the target for the mode, or null
  clockOffsetMs: 0,     // server clock minus this browser's clock
};

// ---- API ---------------------------------------------------------------------------------------

function query(params) {
  return Object.entries(params)
    .filter(([, v]) => v !== undefined && v !== null && v !== false)
    .map(([k, v]) => v === true ? encodeURIComponent(k) : `${encodeURIComponent(k)}=${encodeURIComponent(v)}`)
    .join("&");
}

function withNow(params) {
  return state.now ? { ...params, now: state.now } : params;
}

function address(path, params) {
  const q = query(withNow(params || {}));
  return q ? `${path}?${q}` : path;
}

async function getJson(path, params) {
  const response = await fetch(address(path, params), { cache: "no-store" });
  const body = await response.json();
  if (!response.ok) {
    const error = new Error(body.error || `${response.status}`);
    error.status = response.status;
    throw error;
  }
  return body;
}

// The first of the names the object has: the JSON's keys as they are and as the schema names
// them.
function pick(object, ...names) {
  if (!object) return undefined;
  for (const name of names) if (object[name] !== undefined) return object[name];
  return undefined;
}

// The value rounded as the screen shows it, never "-0".
function fixed(value, decimals) {
  const text = Number(value).toFixed(decimals);
  return /^-0(\.0*)?$/.test(text) ? text.slice(1) : text;
}

function position(lat, lon) {
  return `${fixed(Math.abs(lat), 1)}${lat >= 0 ? "N" : "S"} ${fixed(Math.abs(lon), 1)}${lon >= 0 ? "E" : "W"}`;
}

function bandName(text) {
  if (!text) return null;
  const t = String(text).trim().toLowerCase();
  if (kBands.includes(t)) return t;
  if (/^[1-8]$/.test(t)) return kBands[Number(t) - 1];
  const mhz = kBandMhz.indexOf(Number(t));
  return mhz >= 0 ? kBands[mhz] : null;
}

// ---- clock -------------------------------------------------------------------------------------

function presentMs() {
  return state.now ? Date.parse(state.now) : Date.now() + state.clockOffsetMs;
}

function showClock() {
  $("utc").textContent = new Date(presentMs()).toISOString().slice(11, 19);
}

async function loadStation() {
  const s = await getJson("/api/station");
  if (!state.now) state.clockOffsetMs = Date.parse(s.clock.utc) - Date.now();
  state.station = s;
  $("ssn").textContent = fixed(pick(s, "ssn", "SSN"), 0);
  $("home").textContent = position(s.home.lat, s.home.lon);
  showClock();
}

// ---- geometry on the sphere (degrees in and out) -----------------------------------------------

function wrap180(lon) {
  return ((lon + 540) % 360 + 360) % 360 - 180;
}

// The central angle (radians) and the initial bearing (radians, clockwise from North) from a to b.
function inverse(a, b) {
  const p1 = a.lat * kDeg, p2 = b.lat * kDeg, dl = (b.lon - a.lon) * kDeg;
  const x = Math.cos(p1) * Math.sin(p2) - Math.sin(p1) * Math.cos(p2) * Math.cos(dl);
  const y = Math.sin(dl) * Math.cos(p2);
  const z = Math.sin(p1) * Math.sin(p2) + Math.cos(p1) * Math.cos(p2) * Math.cos(dl);
  return { angle: Math.atan2(Math.hypot(x, y), z), bearing: Math.atan2(y, x) };
}

// The point at central angle (radians) along bearing (radians) from a.
function destination(a, bearing, angle) {
  const p1 = a.lat * kDeg, l1 = a.lon * kDeg;
  const sinP = Math.sin(p1) * Math.cos(angle) + Math.cos(p1) * Math.sin(angle) * Math.cos(bearing);
  const p2 = Math.asin(Math.max(-1, Math.min(1, sinP)));
  const l2 = l1 + Math.atan2(Math.sin(bearing) * Math.sin(angle) * Math.cos(p1),
                             Math.cos(angle) - Math.sin(p1) * sinP);
  return { lat: p2 / kDeg, lon: wrap180(l2 / kDeg) };
}

function antipode(p) {
  return { lat: -p.lat, lon: wrap180(p.lon + 180) };
}

// ---- projections -------------------------------------------------------------------------------

// The window's map: equirectangular, the home meridian in the middle, W × W/2.
function worldProjection(width, home) {
  const W = width, H = Math.round(width / 2);
  return {
    kind: "world", width: W, height: H, jump: W / 2,
    project: (lat, lon) => [(wrap180(lon - home.lon) + 180) / 360 * W, (90 - lat) / 180 * H],
    invert: (x, y) => (x < 0 || x > W || y < 0 || y > H) ? null
      : { lat: 90 - y / H * 180, lon: wrap180(x / W * 360 - 180 + home.lon) },
  };
}

// Azimuthal equidistant on home: distance from the centre is the range, the direction the beam
// heading; the rim is the antipode.
function homeProjection(width, home) {
  const size = Math.min(width, 760);
  const margin = Math.max(18, Math.round(size * 0.045));
  const cx = width / 2, cy = size / 2, R = size / 2 - margin;
  return {
    kind: "home", width, height: size, jump: R / 2, cx, cy, R, margin,
    project: (lat, lon) => {
      const { angle, bearing } = inverse(home, { lat, lon });
      const r = angle / Math.PI * R;
      return [cx + r * Math.sin(bearing), cy - r * Math.cos(bearing)];
    },
    invert: (x, y) => {
      const r = Math.hypot(x - cx, y - cy);
      if (r > R) return null;
      return destination(home, Math.atan2(x - cx, cy - y), r / R * Math.PI);
    },
  };
}

// ---- SVG ---------------------------------------------------------------------------------------

function el(name, attributes, parent) {
  const node = document.createElementNS(kSvg, name);
  for (const [k, v] of Object.entries(attributes || {})) node.setAttribute(k, v);
  if (parent) parent.appendChild(node);
  return node;
}

const n1 = (v) => Math.round(v * 10) / 10;

// Path data of a polyline of [lat, lon] points, broken where two projected neighbours lie
// farther apart than the projection's jump (the map's edge, the antipode).
function lineData(points, proj) {
  let d = "", previous = null;
  for (const [lat, lon] of points) {
    const [x, y] = proj.project(lat, lon);
    const far = previous && Math.hypot(x - previous[0], y - previous[1]) > proj.jump;
    d += `${!previous || far ? "M" : "L"}${n1(x)} ${n1(y)}`;
    previous = [x, y];
  }
  return d;
}

// The [lat, lon] points of a ring polygon (closed), as one subpath.
function ringData(points, proj) {
  return points.map(([lat, lon], i) => {
    const [x, y] = proj.project(lat, lon);
    return `${i ? "L" : "M"}${n1(x)} ${n1(y)}`;
  }).join("") + "Z";
}

// ---- the layers --------------------------------------------------------------------------------

function drawBase(svg, proj) {
  if (proj.kind === "world") {
    el("rect", { x: 0, y: 0, width: proj.width, height: proj.height, fill: kColour.sea }, svg);
  } else {
    el("circle", { cx: proj.cx, cy: proj.cy, r: proj.R, fill: kColour.sea }, svg);
  }
}

// Land and sea as the predictions decide them: runs of the geography's grid. From home, a run
// round the antipode would wrap the whole disc: it is cut a cell wide there, on the rim.
function drawLand(group, proj, land, home) {
  const step = land.stepDeg;
  const anti = antipode(home);
  const ring = (north, south, west, east) => {
    const pieces = Math.max(1, Math.ceil((east - west) / 3));
    const points = [];
    for (let i = 0; i <= pieces; ++i) points.push([north, west + (east - west) * i / pieces]);
    for (let i = pieces; i >= 0; --i) points.push([Math.max(south, -89.999), west + (east - west) * i / pieces]);
    return ringData(points, proj);
  };
  let d = "";
  land.rows.forEach((runs, row) => {
    const north = land.north - row * step, south = north - step;
    let column = 0, sea = true;
    for (const run of runs) {
      if (!sea && run > 0) {
        const west = land.west + column * step, east = west + run * step;
        if (proj.kind === "world") {
          const [x0, y0] = proj.project(north, west + 1e-6);
          const x1 = x0 + run * step / 360 * proj.width;
          const y1 = y0 + step / 180 * proj.height;
          d += `M${n1(x0)} ${n1(y0)}H${n1(x1)}V${n1(y1)}H${n1(x0)}Z`;
        } else {
          const antiEast = west + ((anti.lon - west) % 360 + 360) % 360;  // at or east of west
          if (anti.lat <= north && anti.lat >= south && antiEast <= east) {
            if (antiEast - step / 2 > west) d += ring(north, south, west, antiEast - step / 2);
            if (antiEast + step / 2 < east) d += ring(north, south, antiEast + step / 2, east);
          } else {
            d += ring(north, south, west, east);
          }
        }
      }
      column += run;
      sea = !sea;
    }
  });
  el("path", { d, fill: kColour.land, "shape-rendering": "crispEdges" }, group);
}

function drawOutlines(group, proj, outlines) {
  const d = outlines.coordinates.map((line) => lineData(line.map(([lon, lat]) => [lat, lon]), proj)).join("");
  el("path", { d, fill: "none", stroke: kColour.outline, "stroke-width": 0.8,
               "stroke-linejoin": "round", "vector-effect": "non-scaling-stroke" }, group);
}

function drawGraticule(group, proj) {
  const lines = [];
  for (let lat = -60; lat <= 60; lat += 30) {
    const line = [];
    for (let lon = -180; lon <= 180; lon += 2) line.push([lat, lon]);
    lines.push(line);
  }
  for (let lon = -180; lon < 180; lon += 30) {
    const line = [];
    for (let lat = -88; lat <= 88; lat += 2) line.push([lat, lon]);
    lines.push(line);
  }
  const d = lines.map((line) => lineData(line, proj)).join("");
  el("path", { d, fill: "none", stroke: kColour.graticule, "stroke-width": 0.5,
               "stroke-opacity": 0.6, "stroke-dasharray": "2 3" }, group);
}

// Equirectangular: on each meridian the sun is below elevation h on one arc of latitudes, so
// each step is the polygon between that arc's northern and southern ends, column by column.
function worldShade(proj, sun, elevationDeg) {
  const d0 = sun.lat * kDeg, k = Math.sin(elevationDeg * kDeg);
  const top = [], bottom = [];
  const columns = 360;
  for (let i = 0; i <= columns; ++i) {
    const x = i / columns * proj.width;
    const { lon } = proj.invert(Math.min(x, proj.width - 1e-6), 0) || { lon: 0 };
    const H = (lon - sun.lon) * kDeg;
    // sin e = sin φ sin δ + cos φ cos δ cos H = A cos(φ − φ0)
    const a = Math.sin(d0), b = Math.cos(d0) * Math.cos(H);
    const A = Math.hypot(a, b), phi0 = Math.atan2(a, b) / kDeg;
    let north, south;
    if (k / A >= 1) {
      north = 90; south = -90;                 // the whole meridian below h
    } else if (k / A <= -1) {
      north = south = Math.max(-90, Math.min(90, phi0));  // none of it
    } else {
      const half = 180 - Math.acos(k / A) / kDeg;  // half the arc where e < h
      let centre = phi0 + 180;
      if (centre > 180) centre -= 360;
      const lo = centre - half, hi = centre + half;
      north = Math.min(90, hi);
      south = Math.max(-90, lo);
      if (north < south) north = south = Math.max(-90, Math.min(90, centre));
    }
    top.push([x, (90 - north) / 180 * proj.height]);
    bottom.push([x, (90 - south) / 180 * proj.height]);
  }
  const points = top.concat(bottom.reverse());
  return points.map(([x, y], i) => `${i ? "L" : "M"}${n1(x)} ${n1(y)}`).join("") + "Z";
}

// Azimuthal: the sun is below h within a cap round the antisolar point of radius 90° + h. When
// that cap holds the rim (home's antipode) the step is the disc less the cap round the sun.
function homeShade(proj, sun, home, elevationDeg) {
  const anti = antipode(sun);
  const radius = (90 + elevationDeg) * kDeg;
  const holdsRim = inverse(anti, antipode(home)).angle < radius;
  const centre = holdsRim ? sun : anti;
  const capRadius = holdsRim ? Math.PI - radius : radius;
  const ring = [];
  for (let b = 0; b < 360; b += 2) {
    const p = destination(centre, b * kDeg, capRadius);
    ring.push([p.lat, p.lon]);
  }
  const cap = ringData(ring, proj);
  if (!holdsRim) return cap;
  const { cx, cy, R } = proj;
  return `M${n1(cx - R)} ${n1(cy)}A${n1(R)} ${n1(R)} 0 1 0 ${n1(cx + R)} ${n1(cy)}` +
         `A${n1(R)} ${n1(R)} 0 1 0 ${n1(cx - R)} ${n1(cy)}Z${cap}`;
}

function drawShade(group, proj, sun, home) {
  for (const step of kShadeSteps) {
    const d = proj.kind === "world" ? worldShade(proj, sun, step.elevationDeg)
                                    : homeShade(proj, sun, home, step.elevationDeg);
    el("path", { d, fill: kColour.night, "fill-opacity": kShadeOpacity, "fill-rule": "evenodd",
                 class: "shade", "data-elevation": step.elevationDeg }, group);
  }
}

function drawCoverage(group, proj, coverage) {
  const step = coverage.stepDeg, half = step / 2;
  const key = coverage.quantity;
  const skipNothing = key !== "mufMhz" && key !== "muf";  // bin 0 of the others is "nothing open": left clear
  const paths = new Map();
  for (const cell of coverage.cells) {
    if (skipNothing && cell.bin === 0) continue;
    const north = Math.min(90, cell.lat + half), south = Math.max(-90, cell.lat - half);
    let d = "";
    if (proj.kind === "world") {
      const [x, y0] = proj.project(north, cell.lon);
      const y1 = (90 - south) / 180 * proj.height;
      const w = step / 360 * proj.width;
      for (const shift of [0, -proj.width, proj.width]) {
        const left = x - w / 2 + shift;
        if (left + w < 0 || left > proj.width) continue;
        d += `M${n1(left)} ${n1(y0)}h${n1(w)}V${n1(y1)}h${n1(-w)}Z`;
      }
    } else {
      const corners = [[north, cell.lon - half], [north, cell.lon + half],
                       [south, cell.lon + half], [south, cell.lon - half]];
      const xy = corners.map(([lat, lon]) => proj.project(lat, lon));
      const span = Math.max(...xy.map(([x]) => x)) - Math.min(...xy.map(([x]) => x)) +
                   Math.max(...xy.map(([, y]) => y)) - Math.min(...xy.map(([, y]) => y));
      if (span > proj.R / 3) continue;  // torn open round the antipode
      d = xy.map(([x, y], i) => `${i ? "L" : "M"}${n1(x)} ${n1(y)}`).join("") + "Z";
    }
    paths.set(cell.bin, (paths.get(cell.bin) || "") + d);
  }
  for (const [bin, d] of paths) {
    el("path", { d, fill: coverage.legend[bin].rgb, "fill-opacity": 0.6,
                 "shape-rendering": "crispEdges", "data-bin": bin }, group);
  }
}

// Points along the great circle from home to the DX, the long way round for a long path.
function pathPoints(home, dx, longPath) {
  const { angle, bearing } = inverse(home, dx);
  const length = longPath ? 2 * Math.PI - angle : angle;
  const heading = longPath ? bearing + Math.PI : bearing;
  const pieces = Math.max(8, Math.ceil(length / kDeg));
  const points = [];
  for (let i = 0; i <= pieces; ++i) {
    const p = destination(home, heading, length * i / pieces);
    points.push([p.lat, p.lon]);
  }
  return points;
}

function label(group, x, y, text, anchor, size) {
  const t = el("text", { x: n1(x), y: n1(y), fill: kColour.text, "font-size": size || 11,
                         "font-family": "system-ui, sans-serif", "text-anchor": anchor || "middle",
                         "dominant-baseline": "middle", "paint-order": "stroke",
                         stroke: "#101418", "stroke-width": 3, "stroke-opacity": 0.7 }, group);
  t.textContent = text;
  return t;
}

// Range rings every 5,000 km and bearing marks round the rim: a bearing read off the map is the
// beam heading.
function drawRingsAndBearings(group, proj) {
  const { cx, cy, R } = proj;
  const halfTurnKm = Math.PI * kEarthRadiusKm;
  for (let km = kRingKm; km < halfTurnKm; km += kRingKm) {
    const r = km / halfTurnKm * R;
    el("circle", { cx, cy, r: n1(r), fill: "none", stroke: kColour.rim, "stroke-width": 0.7,
                   "stroke-opacity": 0.8, "stroke-dasharray": "4 3" }, group);
    label(group, cx + 3, cy - r - 6, `${km / 1000}k km`, "start", 10);
  }
  el("circle", { cx, cy, r: R, fill: "none", stroke: kColour.rim, "stroke-width": 1.2 }, group);
  let d = "";
  for (let b = 0; b < 360; b += 10) {
    const s = Math.sin(b * kDeg), c = Math.cos(b * kDeg);
    const inner = R - (b % 30 === 0 ? 8 : 4);
    d += `M${n1(cx + inner * s)} ${n1(cy - inner * c)}L${n1(cx + R * s)} ${n1(cy - R * c)}`;
    if (b % 30 === 0) {
      const r = R + proj.margin / 2;
      const names = { 0: "N", 90: "E", 180: "S", 270: "W" };
      label(group, cx + r * s, cy - r * c, names[b] || `${b}°`, "middle", 11);
    }
  }
  el("path", { d, stroke: kColour.rim, "stroke-width": 1 }, group);
}

function drawWorldLabels(group, proj) {
  for (let lat = -60; lat <= 60; lat += 30) {
    const [, y] = proj.project(lat, 0);
    label(group, 3, y - 7, lat === 0 ? "0°" : `${Math.abs(lat)}°${lat > 0 ? "N" : "S"}`, "start", 10);
  }
}

function marker(group, proj, p, shape, attributes) {
  const [x, y] = proj.project(p.lat, p.lon);
  if (shape === "circle") return el("circle", { cx: n1(x), cy: n1(y), ...attributes }, group);
  const s = attributes.size;
  delete attributes.size;
  return el("path", { d: `M${n1(x)} ${n1(y - s)}L${n1(x + s)} ${n1(y)}L${n1(x)} ${n1(y + s)}L${n1(x - s)} ${n1(y)}Z`,
                      "data-x": n1(x), "data-y": n1(y), ...attributes }, group);
}

// ---- the map -----------------------------------------------------------------------------------

let drawnWidth = 0;

function drawMap() {
  const svg = $("map");
  const box = $("map-box");
  const home = state.geography ? state.geography.home : state.station && state.station.home;
  if (!home) return;
  const width = Math.max(200, Math.round(box.clientWidth));
  drawnWidth = width;
  const proj = state.view === "home" ? homeProjection(width, home) : worldProjection(width, home);
  svg.replaceChildren();
  svg.setAttribute("viewBox", `0 0 ${proj.width} ${proj.height}`);
  svg.setAttribute("width", proj.width);
  svg.setAttribute("height", proj.height);
  svg.dataset.view = proj.kind;
  const defs = el("defs", {}, svg);
  const clip = el("clipPath", { id: "map-clip" }, defs);
  if (proj.kind === "world") el("rect", { x: 0, y: 0, width: proj.width, height: proj.height }, clip);
  else el("circle", { cx: proj.cx, cy: proj.cy, r: proj.R }, clip);
  drawBase(svg, proj);
  const world = el("g", { "clip-path": "url(#map-clip)" }, svg);
  if (state.geography) drawLand(el("g", { id: "land" }, world), proj, state.geography.land, home);
  if (state.coverage && state.show !== "none")
    drawCoverage(el("g", { id: "coverage-layer" }, world), proj, state.coverage);
  if (state.geography) drawOutlines(el("g", { id: "outlines" }, world), proj, state.geography.outlines);
  drawGraticule(el("g", { id: "graticule" }, world), proj);
  if (state.sun) drawShade(el("g", { id: "night" }, world), proj, state.sun.subsolar, home);
  const marks = el("g", { id: "marks" }, svg);
  if (proj.kind === "home") drawRingsAndBearings(marks, proj);
  else drawWorldLabels(marks, proj);
  const p = state.prediction;
  if (p) {
    const longPath = p.path === "long";
    el("path", { id: "dx-path", d: lineData(pathPoints(home, p.dx, longPath), proj), fill: "none",
                 stroke: longPath ? kColour.longPath : kColour.path, "stroke-width": 2.2,
                 "stroke-linecap": "round", "stroke-dasharray": longPath ? "7 4" : "none" }, world);
    marker(marks, proj, p.dx, "diamond", { id: "dx-mark", size: 6, fill: kColour.dx,
                                           stroke: "#000", "stroke-width": 1 });
  }
  if (state.sun) {
    marker(marks, proj, state.sun.subsolar, "circle", { id: "sun-mark", r: 7, fill: kColour.sun,
                                                        stroke: "#000", "stroke-width": 1 });
  }
  marker(marks, proj, home, "circle", { id: "home-mark", r: 5, fill: kColour.home, stroke: "#000",
                                        "stroke-width": 1.5 });
  state.projection = proj;
}

function swatch(fill, opacity, shape) {
  const s = el("svg", { width: 14, height: 14, viewBox: "0 0 14 14", "aria-hidden": "true" });
  if (shape === "line") el("path", { d: "M1 7H13", stroke: fill, "stroke-width": 2.5 }, s);
  else if (shape === "dash") el("path", { d: "M1 7H13", stroke: fill, "stroke-width": 2.5, "stroke-dasharray": "4 2" }, s);
  else if (shape === "circle") el("circle", { cx: 7, cy: 7, r: 5, fill, stroke: "#000" }, s);
  else if (shape === "diamond") el("path", { d: "M7 1L13 7L7 13L1 7Z", fill, stroke: "#000" }, s);
  else {
    el("rect", { x: 0.5, y: 0.5, width: 13, height: 13, fill: kColour.sea, stroke: "#444" }, s);
    el("rect", { x: 0.5, y: 0.5, width: 13, height: 13, fill, "fill-opacity": opacity }, s);
  }
  return s;
}

function legendItem(list, swatchNode, text) {
  const item = document.createElement("li");
  item.append(swatchNode, document.createTextNode(text));
  list.appendChild(item);
}

function drawLegend() {
  const list = $("legend");
  list.replaceChildren();
  if (state.sun) {
    const item = document.createElement("li");
    item.id = "map-time";
    item.textContent = `Sun at ${state.sun.utc.replace("T", " ")}:`;
    list.appendChild(item);
  }
  legendItem(list, swatch(kColour.sea, 0), "Day");
  kShadeSteps.forEach((step, i) => {
    const darkness = 1 - Math.pow(1 - kShadeOpacity, i + 1);
    const below = -step.elevationDeg;
    legendItem(list, swatch(kColour.night, darkness),
               i === kShadeSteps.length - 1 ? `${step.label}, sun over ${below}° down`
                                            : `${step.label}, sun ${below}–${below + 6}° down`);
  });
  legendItem(list, swatch(kColour.sun, 1, "circle"), "Sun overhead");
  legendItem(list, swatch(kColour.home, 1, "circle"), "Home");
  if (state.prediction) {
    legendItem(list, swatch(kColour.dx, 1, "diamond"), "DX");
    legendItem(list, state.prediction.path === "long" ? swatch(kColour.longPath, 1, "dash")
                                                      : swatch(kColour.path, 1, "line"),
               state.prediction.path === "long" ? "Long path" : "Short path");
  }
  if (state.view === "home") legendItem(list, swatch(kColour.rim, 1, "dash"), "Every 5,000 km");

  const key = $("coverage-key");
  const c = state.coverage;
  key.hidden = !(c && state.show !== "none");
  if (key.hidden) return;
  const titles = { "best-band": "Best band (MHz)", "muf": "MUF (MHz)", "bands-open": "Bands open",
                   "pr": `PR on ${state.band.replace("m", " m")} (dB)`,
                   "reliability": `${c.mode || state.mode} reliability on ${state.band.replace("m", " m")} (%)` };
  $("coverage-title").textContent =
    `Coverage layer: ${titles[state.show]} at ${c.utcTime}Z, SSN ${fixed(c.ssn, 0)}` +
    `${c.long ? ", long path" : ""}${state.show === "muf" ? "" : "; uncoloured: nothing open"}`;
  const cl = $("coverage-legend");
  cl.replaceChildren();
  for (const bin of c.legend) {
    if (bin.bin === 0 && c.quantity !== "mufMhz" && c.quantity !== "muf") continue;
    legendItem(cl, swatch(bin.rgb, 0.8), bin.label);
  }
}

function redraw() {
  drawMap();
  drawLegend();
}

// ---- the data behind the map -------------------------------------------------------------------

async function loadSun() {
  state.sun = await getJson("/api/sun");
}

// The layers drawn for one band.
function bandedLayer() {
  return state.show === "pr" || state.show === "reliability";
}

async function loadCoverage() {
  if (state.show === "none") {
    state.coverage = null;
    return;
  }
  // the reliability layer is the ITU engine's, for the mode of the prediction's selector
  const itu = state.show === "reliability";
  const wanted = { show: state.show, band: bandedLayer() ? state.band : undefined,
                   step: kCoverageStepDeg, long: state.target ? state.target.long : false,
                   engine: itu ? "itu" : undefined, mode: itu ? state.mode : undefined };
  // A map refused while others are drawn (503) is asked for again a moment later.
  for (let attempt = 0; ; ++attempt) {
    try {
      const c = await getJson("/api/coverage", wanted);
      if (c.show === state.show) state.coverage = c;
      return;
    } catch (error) {
      if (error.status !== 503 || attempt >= 3) throw error;
      await new Promise((resolve) => setTimeout(resolve, 1200));
    }
  }
}

async function refreshCoverage() {
  try {
    await loadCoverage();
  } catch (error) {
    $("message").textContent = error.message;
  }
  redraw();
}

// ---- the prediction ----------------------------------------------------------------------------

function cell(row, text, className) {
  const td = document.createElement("td");
  td.textContent = text;
  if (className) td.className = className;
  row.appendChild(td);
  return td;
}

function factLine(parent, parts) {
  const line = document.createElement("p");
  for (const [strong, text] of parts) {
    if (strong) {
      const b = document.createElement("b");
      b.textContent = strong;
      line.appendChild(b);
    }
    line.appendChild(document.createTextNode(text));
  }
  parent.appendChild(line);
}

function utcOffsetText(hours) {
  if (hours === undefined || hours === null) return "";
  const sign = hours < 0 ? "−" : "+";
  const h = Math.abs(hours);
  const whole = Math.floor(h), minutes = Math.round((h - whole) * 60);
  return `UTC${sign}${whole}${minutes ? `:${String(minutes).padStart(2, "0")}` : ""}`;
}

function sunText(sun) {
  if (!sun) return "no sunrise or sunset today";
  const rise = pick(sun, "sunrise"), set = pick(sun, "sunset");
  if (!rise && !set) return "no sunrise or sunset today";
  return `sunrise ${rise}Z, sunset ${set}Z`;
}

// Who and where the DX is, its time and the sun at both ends (the lookup's answer).
function showLookup(l) {
  const box = $("dx-summary");
  box.replaceChildren();
  if (!l) return;
  const e = l.entity;
  const area = e && e.callArea ? `, ${e.callArea.region}` : "";
  const zones = e ? ` (${e.primaryPrefix || e.prefix}, CQ ${e.cqZone}, ITU ${e.ituZone}, ${e.continent})` : "";
  if (l.kind === "position") factLine(box, [[null, `${position(l.dx.lat, l.dx.lon)}, ${l.dx.locator}`]]);
  else factLine(box, [[l.text, " "], [null, e ? `${e.name}${area}${zones}` : l.label],
                      [null, ` at ${position(l.dx.lat, l.dx.lon)}, ${l.dx.locator}`]]);
  const offset = utcOffsetText(pick(l.dx, "utcOffsetHours", "utcOffset"));
  factLine(box, [["DX time ", ""], [null, `${l.dx.localTime} (${offset}) · `],
                 ["DX sun ", ""], [null, sunText(pick(l.dx, "sunUtc", "sun"))]]);
  factLine(box, [["Home sun ", ""], [null, sunText(pick(l.home, "sunUtc", "sun"))]]);
}

function bandsOf(p) {
  return pick(p, "frequencies", "bands") || [];
}

function explanationOf(p, band, index) {
  const list = p.explain || [];
  const found = list.find((e) => e.band === band.band) || list[index];
  return found ? found.text.trim() : "";
}

// The ITU engine's frequency nearest a classic band (the ITU bands lie within 0.5 MHz of them).
function ituFrequency(itu, mhz) {
  if (!itu) return null;
  let best = null;
  for (const f of itu.frequencies || []) {
    if (Math.abs(f.mhz - mhz) < 0.5 && (!best || Math.abs(f.mhz - mhz) < Math.abs(best.mhz - mhz)))
      best = f;
  }
  return best;
}

function showPrediction(p) {
  $("summary").textContent =
    `${p.path === "long" ? "Long" : "Short"} path: ${fixed(p.rangeKm, 0)} km, azimuth ` +
    `${fixed(p.azimuth, 0)}°, ${p.hops} hop${p.hops === 1 ? "" : "s"}, ELEV ${fixed(pick(p, "elev", "ELEV"), 1)}°, ` +
    `Fmuf ${fixed(pick(p, "fmuf", "fMuf", "Fmuf"), 1)} MHz, F.LUF ${fixed(pick(p, "fLuf", "F.LUF"), 1)} MHz, ` +
    `E.CUTOFF ${fixed(pick(p, "eCutoff", "E.CUTOFF"), 1)} MHz, SSN ${fixed(pick(p, "ssn", "SSN"), 0)}`;
  const body = $("predict-table").tBodies[0];
  body.replaceChildren();
  const bands = bandsOf(p);
  const chosen = kBandMhz[kBands.indexOf(state.band)];
  bands.map((b, i) => [b, i]).reverse().forEach(([b, i]) => {
    const mhz = pick(b, "mhz", "frequency");
    const open = pick(b, "feasible", "usable", "open");
    const row = document.createElement("tr");
    row.className = (open ? "open" : "shut") + (state.bandGiven && Math.abs(mhz - chosen) < 0.05 ? " chosen" : "");
    cell(row, fixed(mhz, 1));
    cell(row, `${fixed(pick(b, "pr", "PR"), 0)}${b.sMeter ? ` ${b.sMeter}` : ""}`);
    const itu = ituFrequency(state.itu, mhz);
    const reliability = cell(row, itu ? fixed(itu.reliability, 0) : "-",
                             itu && itu.usable ? "reliability usable" : "reliability");
    if (itu) reliability.title = itu.verdict;
    // Losses as the window shows them and the JSON gives them: a loss positive, a gain negative.
    for (const names of [["txLoss", "TX.LOSS"], ["rxLoss", "RX.LOSS"], ["refLoss", "REF.LOSS"], ["absorb", "ABSORB"]])
      cell(row, fixed(pick(b, ...names), 0));
    cell(row, open ? "open" : "");
    const why = open ? "" : explanationOf(p, b, i).replace(/^[\d.]+ MHz shut: /, "");
    cell(row, why, "why");
    body.appendChild(row);
    if (why) {
      const line = document.createElement("tr");
      line.className = "why-line";
      const td = cell(line, `${fixed(mhz, 1)} MHz: ${why}`);
      td.colSpan = 8;
      body.appendChild(line);
    }
  });
  $("reliability-head").textContent = `${state.mode} rel. %`;
  $("prediction").hidden = false;
}

// The address bar follows what is asked, so that a view can be bookmarked and shared.
function updateAddress() {
  const typed = $("target").value.trim();
  const params = {
    to: typed || undefined,
    as: typed && $("as").value ? $("as").value : undefined,
    long: $("long").checked ? 1 : undefined,
    band: state.bandGiven || bandedLayer() ? state.band : undefined,
    mode: state.mode !== "SSB" ? state.mode : undefined,
    view: state.view === "home" ? "home" : undefined,
    show: state.show !== "none" ? state.show : undefined,
    now: state.now || undefined,
  };
  const q = query(params);
  const url = q ? `/?${q}` : "/";
  if (url !== location.pathname + location.search) history.replaceState(null, "", url);
  $("classic").href = `/map.png${(() => {
    const c = query(withNow(state.target ? { to: state.target.to, long: state.target.long } : {}));
    return c ? `?${c}` : "";
  })()}`;
}

// The ITU engine's answer for the target in the chosen mode; null when it has none.
function ituPrediction(wanted) {
  return getJson("/api/predict", { ...wanted, engine: "itu", mode: state.mode }).catch(() => null);
}

async function predict(wanted) {
  $("message").textContent = "";
  try {
    const [p, l, itu] = await Promise.all([
      getJson("/api/predict", { ...wanted, explain: true }),
      getJson("/api/lookup", { q: wanted.to, as: wanted.as }).catch(() => null),
      ituPrediction(wanted),
    ]);
    state.itu = itu;
    const longChanged = !state.target || state.target.long !== wanted.long;
    state.target = wanted;
    state.prediction = p;
    state.lookup = l;
    showLookup(l);
    showPrediction(p);
    const chart = $("chart");
    chart.src = address("/chart.png", wanted);
    chart.alt = `Hours chart of the path to ${wanted.to}`;
    updateAddress();
    if (longChanged && state.show !== "none") await loadCoverage().catch(() => {});
    redraw();
  } catch (error) {
    $("message").textContent = error.message;
  }
}

// ---- who can be worked now ---------------------------------------------------------------------

const kShownPerBand = 8;
let openAsked = 0;  // the number of the last list asked for: a late answer to an older one is dropped

function stationList(entries) {
  const items = document.createElement("ul");
  for (const { station, reliability } of entries) {
    const item = document.createElement("li");
    item.textContent = `${station.prefix} `;
    const detail = document.createElement("small");
    detail.textContent = `${station.country} ${fixed(reliability, 0)} %`;
    item.appendChild(detail);
    items.appendChild(item);
  }
  return items;
}

// The ITU engine's stations with a usable band for the chosen mode, band by band from the
// highest, each band's most reliable first (ties in the answer's order, the atlas's).
function showOpen(open) {
  const list = $("open-list");
  const byBand = new Map();
  for (const s of open.stations) {
    for (const f of s.frequencies) {
      if (!byBand.has(f.mhz)) byBand.set(f.mhz, []);
      byBand.get(f.mhz).push({ station: s, reliability: f.reliability });
    }
  }
  $("open-title").textContent = `Who can be worked now in ${open.mode}`;
  list.replaceChildren();
  const note = document.createElement("p");
  note.className = "note";
  note.textContent = `The ITU engine's reliability for ${open.mode} (${open.noise} noise), ` +
    `at least ${fixed(open.minReliability, 0)} %, most reliable first.`;
  list.appendChild(note);
  if (byBand.size === 0) {
    const none = document.createElement("p");
    none.textContent = `No band is usable in ${open.mode} to any atlas station now.`;
    list.appendChild(none);
  }
  for (const frequency of [...byBand.keys()].sort((a, b) => b - a)) {
    const section = document.createElement("div");
    section.className = "band";
    section.dataset.mhz = frequency;
    const heading = document.createElement("h3");
    const entries = byBand.get(frequency).sort((a, b) => b.reliability - a.reliability);
    heading.textContent = `${fixed(frequency, 1)} MHz (${entries.length})`;
    // The most reliable few at once; all of them behind a disclosure that the keyboard opens.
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
}

async function refreshOpen() {
  const asked = ++openAsked;
  try {
    const open = await getJson("/api/open", { engine: "itu", mode: state.mode });
    if (asked === openAsked) showOpen(open);
  } catch (error) {
    if (asked === openAsked) $("open-list").textContent = `Not available: ${error.message}`;
  }
}

// ---- start and the minute ----------------------------------------------------------------------

async function everyMinute() {
  await Promise.all([loadStation().catch(() => {}), loadSun().catch(() => {}),
                     loadCoverage().catch(() => {})]);
  redraw();
  refreshOpen();
  if (state.target) predict(state.target);
}

function readAddress() {
  const page = new URLSearchParams(location.search);
  const now = page.get("now");
  if (now) state.now = now;
  state.view = page.get("view") === "home" ? "home" : "world";
  const show = page.get("show");
  if (show && [...$("show").options].some((o) => o.value === show)) state.show = show;
  const mode = (page.get("mode") || "").toUpperCase();
  if ([...$("mode").options].some((o) => o.value === mode)) state.mode = mode;
  $("mode").value = state.mode;
  const band = bandName(page.get("band"));
  if (band) {
    state.band = band;
    state.bandGiven = true;
  }
  $("show").value = state.show;
  $("band").value = state.band;
  for (const radio of document.querySelectorAll("input[name=view]")) radio.checked = radio.value === state.view;
  const to = page.get("to");
  if (to) {
    $("target").value = to;
    const long = page.get("long");
    $("long").checked = long !== null && long !== "0" && long !== "false";
    const as = page.get("as");
    $("as").value = [...$("as").options].some((o) => o.value === as) ? as : "";
  }
  return to;
}

// A prediction of what the box holds, read as the box's choice says (a call sign, a locator, a
// country, or whatever it looks like).
function asked(to) {
  return { to, long: $("long").checked, as: $("as").value || undefined };
}

function clickedPlace(event) {
  const proj = state.projection;
  if (!proj) return null;
  const rect = $("map").getBoundingClientRect();
  const x = (event.clientX - rect.left) * proj.width / rect.width;
  const y = (event.clientY - rect.top) * proj.height / rect.height;
  return proj.invert(x, y);
}

document.addEventListener("DOMContentLoaded", () => {
  const linked = readAddress();
  $("ask").addEventListener("submit", (event) => {
    event.preventDefault();
    const to = $("target").value.trim();
    if (to) predict(asked(to));
  });
  $("target").addEventListener("input", updateAddress);
  $("long").addEventListener("change", updateAddress);
  $("as").addEventListener("change", updateAddress);
  for (const radio of document.querySelectorAll("input[name=view]")) {
    radio.addEventListener("change", () => {
      state.view = radio.value;
      updateAddress();
      redraw();
    });
  }
  $("show").addEventListener("change", () => {
    state.show = $("show").value;
    updateAddress();
    refreshCoverage();
  });
  $("mode").addEventListener("change", async () => {
    state.mode = $("mode").value;
    updateAddress();
    if (state.show === "reliability") refreshCoverage();
    refreshOpen();
    if (!state.target) return;
    const wanted = state.target;
    const itu = await ituPrediction(wanted);
    if (state.target !== wanted || state.mode !== $("mode").value) return;  // asked again since
    state.itu = itu;
    if (state.prediction) showPrediction(state.prediction);
  });
  $("band").addEventListener("change", () => {
    state.band = $("band").value;
    state.bandGiven = true;
    updateAddress();
    if (state.prediction) showPrediction(state.prediction);
    if (bandedLayer()) refreshCoverage();
  });
  $("map").addEventListener("click", (event) => {
    const place = clickedPlace(event);
    if (!place) return;
    // With hemisphere letters, so that the box reads it whatever its sign rule.
    const to = position(place.lat, place.lon);
    $("target").value = to;
    predict({ to, long: $("long").checked });
  });
  new ResizeObserver(() => {
    if (Math.round($("map-box").clientWidth) !== drawnWidth) requestAnimationFrame(redraw);
  }).observe($("map-box"));

  updateAddress();
  loadStation()
    .then(() => Promise.all([getJson("/api/geography").then((g) => { state.geography = g; }),
                             loadSun(), loadCoverage()]))
    .then(() => {
      redraw();
      refreshOpen();
      if (linked) predict(asked(linked));
    })
    .catch((error) => { $("message").textContent = error.message; });
  setInterval(showClock, 1000);
  // On the turn of each minute, as the window's timer redraws the map.
  const untilNextMinute = 60000 - ((Date.now() + state.clockOffsetMs) % 60000);
  setTimeout(() => { everyMinute(); setInterval(everyMinute, 60000); }, untilNextMinute + 500);
});
