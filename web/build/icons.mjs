// Every icon of the page is rasterised here from the one logo drawing in public/tallowmere-logo.svg:
// a small scanline filler for its single path, written out as RGBA PNG.
// Pure JavaScript on purpose: the same input gives the same bytes on every machine, with no tools.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { deflateSync } from "node:zlib";

export const LOGO_FILE = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../public/tallowmere-logo.svg");
const VIEW_W = 235;
const VIEW_H = 178;

export function readLogoPath(file = LOGO_FILE) {
  const svg = readFileSync(file, "utf8");
  const paths = [...svg.matchAll(/<path\b[^>]*\bd="([^"]+)"/g)];
  if (paths.length !== 1) throw new Error(`${file}: expected exactly one path, found ${paths.length}`);
  return paths[0][1];
}

// Absolute M L H V C Q T Z: flattened into closed polygons in view-box units.
export function flattenPath(d) {
  const tokens = d.match(/[A-Za-z]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?/g) ?? [];
  const polys = [];
  let poly = null;
  let cmd = "";
  let x = 0, y = 0, sx = 0, sy = 0, lqx = 0, lqy = 0, lastQ = false;
  let i = 0;
  const num = () => {
    const v = Number(tokens[i++]);
    if (Number.isNaN(v)) throw new Error(`bad number in path near token ${i}`);
    return v;
  };
  const curve = (fn, steps = 24) => {
    for (let s = 1; s <= steps; s++) poly.push(fn(s / steps));
  };
  while (i < tokens.length) {
    if (/[A-Za-z]/.test(tokens[i])) cmd = tokens[i++];
    if (cmd !== cmd.toUpperCase()) throw new Error(`relative command ${cmd} is not supported`);
    let isQ = false;
    switch (cmd) {
      case "M":
        x = sx = num(); y = sy = num();
        poly = [[x, y]];
        polys.push(poly);
        cmd = "L";
        break;
      case "L": x = num(); y = num(); poly.push([x, y]); break;
      case "H": x = num(); poly.push([x, y]); break;
      case "V": y = num(); poly.push([x, y]); break;
      case "C": {
        const [x0, y0, x1, y1, x2, y2, x3, y3] = [x, y, num(), num(), num(), num(), num(), num()];
        curve((t) => {
          const u = 1 - t;
          return [u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3,
            u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3];
        });
        x = x3; y = y3;
        break;
      }
      case "Q":
      case "T": {
        let cx, cy;
        if (cmd === "Q") { cx = num(); cy = num(); }
        else if (lastQ) { cx = 2 * x - lqx; cy = 2 * y - lqy; }
        else { cx = x; cy = y; }
        const [x0, y0, x2, y2] = [x, y, num(), num()];
        curve((t) => {
          const u = 1 - t;
          return [u * u * x0 + 2 * u * t * cx + t * t * x2, u * u * y0 + 2 * u * t * cy + t * t * y2];
        }, 16);
        lqx = cx; lqy = cy; x = x2; y = y2; isQ = true;
        break;
      }
      case "Z":
        x = sx; y = sy;
        break;
      default:
        throw new Error(`path command ${cmd} is not supported`);
    }
    lastQ = isQ;
  }
  return polys;
}

// Nonzero winding fill, 16 sub-scanlines per pixel row with exact horizontal coverage.
export function rasterise(polys, size) {
  const scale = size / VIEW_W;
  const offY = (size - VIEW_H * scale) / 2;
  const edges = [];
  for (const p of polys) {
    for (let k = 0; k < p.length; k++) {
      const [ax, ay] = p[k];
      const [bx, by] = p[(k + 1) % p.length];
      if (ay === by) continue;
      edges.push({ x0: ax * scale, y0: ay * scale + offY, x1: bx * scale, y1: by * scale + offY, dir: by > ay ? 1 : -1 });
    }
  }
  const SUB = 16;
  const cover = new Float64Array(size * size);
  for (let row = 0; row < size; row++) {
    for (let s = 0; s < SUB; s++) {
      const sy = row + (s + 0.5) / SUB;
      const hits = [];
      for (const e of edges) {
        const lo = Math.min(e.y0, e.y1), hi = Math.max(e.y0, e.y1);
        if (sy < lo || sy >= hi) continue;
        hits.push({ x: e.x0 + ((sy - e.y0) / (e.y1 - e.y0)) * (e.x1 - e.x0), dir: e.dir });
      }
      hits.sort((a, b) => a.x - b.x);
      let wind = 0;
      for (let h = 0; h < hits.length - 1; h++) {
        wind += hits[h].dir;
        if (wind !== 0) addSpan(cover, size, row, hits[h].x, hits[h + 1].x, 1 / SUB);
      }
    }
  }
  return cover;
}

function addSpan(cover, size, row, xa, xb, weight) {
  const a = Math.max(0, xa), b = Math.min(size, xb);
  for (let px = Math.floor(a); px < b && px < size; px++) {
    const overlap = Math.min(b, px + 1) - Math.max(a, px);
    if (overlap > 0) cover[row * size + px] += overlap * weight;
  }
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, "ascii"), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([len, body, crc]);
}

/** Black mark on transparent, 8-bit RGBA. */
export function encodePng(cover, size) {
  const raw = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; y++) {
    raw[y * (size * 4 + 1)] = 0;
    for (let x = 0; x < size; x++) {
      const o = y * (size * 4 + 1) + 1 + x * 4;
      raw[o + 3] = Math.round(Math.min(1, cover[y * size + x]) * 255);
    }
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(size, 0);
  ihdr.writeUInt32BE(size, 4);
  ihdr[8] = 8;
  ihdr[9] = 6;
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", ihdr),
    chunk("IDAT", deflateSync(raw, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

// File name -> pixel size of every icon the page ships; favicon.ico is PNG data, as the page expects.
export const WEB_ICONS = {
  "favicon-16x16.png": 16,
  "favicon-32x32.png": 32,
  "favicon.png": 32,
  "favicon.ico": 32,
  ...Object.fromEntries([57, 60, 70, 72, 76, 96, 114, 120, 128, 144, 150, 152, 180, 192, 310, 384, 512].map((n) => [`favicon-${n}x${n}.png`, n])),
  "apple-touch-icon.png": 180,
  "android-chrome-192x192.png": 192,
  "android-chrome-512x512.png": 512,
};

export function renderIcons(sizes, d = readLogoPath()) {
  const polys = flattenPath(d);
  const cache = new Map();
  const out = {};
  for (const [name, size] of Object.entries(sizes)) {
    if (!cache.has(size)) cache.set(size, encodePng(rasterise(polys, size), size));
    out[name] = cache.get(size);
  }
  return out;
}
