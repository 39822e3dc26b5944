// Writes WORLDMAP.DAT (coastlines and national borders) to standard output:
//   node tools/make_worldmap.mjs > station/WORLDMAP.DAT
//
// Source: Natural Earth 1:110 million admin-0 countries, as TopoJSON from the world-atlas
// package, decoded with topojson-client. The mesh of the countries holds every coastline and
// every national border once. A few shore points are moved and a few small islands left out so
// that the map's flood fills find their seas (see station/README.md for each adjustment).
//
// Output: «lat,lon» pairs (degrees, longitude positive East), CR LF. The first pair is ignored by
// the reader, a break pair (latitude 99) ends each piece, and the end pair (latitude 999) follows
// the last break.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import { mesh } from 'topojson-client';

const toolsDir = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const topology = JSON.parse(
    readFileSync(require.resolve('world-atlas/countries-110m.json', { paths: [toolsDir] })));

const MAX_PIECE_POINTS = 900;  // the reader holds 1000, edge points included
const BREAK_LAT = 99;
const END_LAT = 999;

// Islands left out: name of the country and a box (lon/lat degrees) holding the whole island.
const LEFT_OUT_ISLANDS = [
    { name: 'Sicily', lonMin: 12.3, lonMax: 15.8, latMin: 36.5, latMax: 38.4 },  // closes the Strait of Sicily
];

// Shore points moved: [lon, lat] as decoded (to 4 decimals) → [lon, lat].
const MOVED_POINTS = [
    [[51.3419, 43.1337], [52.4, 43.13]],   // Caspian east shore south of Aktau: clear of seed 34
];

function key(p) { return `${p[0].toFixed(4)},${p[1].toFixed(4)}`; }

function insideBox(p, box) {
    return p[0] >= box.lonMin && p[0] <= box.lonMax && p[1] >= box.latMin && p[1] <= box.latMax;
}

// A line is left out when all its points lie in the box of an island left out.
function leftOut(line) {
    return LEFT_OUT_ISLANDS.some((island) => line.every((p) => insideBox(p, island)));
}

const moved = new Map(MOVED_POINTS.map(([from, to]) => [key(from), to]));
const used = new Set();

function adjust(p) {
    const to = moved.get(key(p));
    if (!to) return p;
    used.add(key(p));
    return to;
}

// Degrees to 2 decimals (about 1 km, a hundredth of a map pixel), no trailing zeros.
function degreesText(x) {
    const t = (Math.round(x * 100) / 100).toFixed(2).replace(/\.?0+$/, '');
    return t === '-0' ? '0' : t;
}

const lines = mesh(topology, topology.objects.countries).coordinates;
const out = [];
const pair = (lat, lon) => out.push(`${lat},${lon}`);
pair(0, 0);
for (const line of lines) {
    if (leftOut(line)) continue;
    const points = [];
    for (const p of line.map(adjust)) {
        const lat = degreesText(p[1]);
        const lon = degreesText(p[0]);
        const last = points[points.length - 1];
        if (last && last[0] === lat && last[1] === lon) continue;
        points.push([lat, lon]);
    }
    if (points.length < 2) continue;
    // Consecutive pieces share their end point so that a split line stays closed.
    for (let start = 0; start < points.length - 1; start += MAX_PIECE_POINTS - 1) {
        for (const [lat, lon] of points.slice(start, start + MAX_PIECE_POINTS)) pair(lat, lon);
        pair(BREAK_LAT, 0);
    }
}
pair(END_LAT, 0);

for (const [from] of MOVED_POINTS) {
    if (!used.has(key(from))) throw new Error(`moved point ${from} not found in the outlines`);
}
process.stdout.write(out.map((l) => l + '\r\n').join(''));
