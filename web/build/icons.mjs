// Every icon, the page's and the shell's, is rasterised here from the one logo drawing in
// public/tallowmere-logo.svg by resvg (@resvg/resvg-js). The logo is a single path, so resvg's
// output is the same bytes on every machine.
//   node build/icons.mjs --shell <icons-dir> <window_icon_pixels.hpp> [logo.svg]   the shell's bundle icons
import { mkdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { Resvg } from "@resvg/resvg-js";

export const LOGO_FILE = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../public/tallowmere-logo.svg");
const VIEW_W = 235;
const VIEW_H = 178;

export function readLogoPath(file = LOGO_FILE) {
  const svg = readFileSync(file, "utf8");
  const paths = [...svg.matchAll(/<path\b[^>]*\bd="([^"]+)"/g)];
  if (paths.length !== 1) throw new Error(`${file}: expected exactly one path, found ${paths.length}`);
  return paths[0][1];
}

/**
 * A square drawing of the logo: the mark centred with `margin` (a share of the side) on each
 * edge, in `ink` over `background` (none: transparent).
 */
function squareLogo(d, { margin = 0, ink = "#000", background = null } = {}) {
  const side = Math.max(VIEW_W, VIEW_H) / (1 - 2 * margin);
  const dx = (side - VIEW_W) / 2;
  const dy = (side - VIEW_H) / 2;
  const back = background ? `<rect width="${side}" height="${side}" fill="${background}"/>` : "";
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${side} ${side}">${back}<path transform="translate(${dx} ${dy})" fill="${ink}" d="${d}"/></svg>`;
}

function render(svg, size) {
  return new Resvg(svg, { fitTo: { mode: "width", value: size }, font: { loadSystemFonts: false } }).render();
}

export const WEB_ICONS = {
  "favicon-16x16.png": 16,
  "favicon-32x32.png": 32,
  "favicon.png": 32,
  "favicon.ico": 32,
  ...Object.fromEntries(
    [57, 60, 70, 72, 76, 96, 114, 120, 128, 144, 150, 152, 180, 192, 310, 384, 512].map((n) => [
      `favicon-${n}x${n}.png`,
      n,
    ]),
  ),
  "apple-touch-icon.png": 180,
  "android-chrome-192x192.png": 192,
  "android-chrome-512x512.png": 512,
};

/** The page's icons: the black mark on transparent, filling the square's width. */
export function renderIcons(sizes, d = readLogoPath()) {
  const svg = squareLogo(d);
  const cache = new Map();
  const out = {};
  for (const [name, size] of Object.entries(sizes)) {
    if (!cache.has(size)) cache.set(size, Buffer.from(render(svg, size).asPng()));
    out[name] = cache.get(size);
  }
  return out;
}

// The shell's bundle icons: a dark grey mark on a light grey square, opaque, as window icons are.
const SHELL_ICON = { margin: 0.08, ink: "#383838", background: "#f0f0f0" };
const SHELL_SIZES = [16, 24, 32, 48, 64, 96, 128, 256, 512];
const ICO_SIZES = [16, 32, 48, 64, 128, 256];

/** An .ico file holding the given PNG images. */
export function encodeIco(images) {
  const header = Buffer.alloc(6 + 16 * images.length);
  header.writeUInt16LE(0, 0);
  header.writeUInt16LE(1, 2);
  header.writeUInt16LE(images.length, 4);
  let offset = header.length;
  images.forEach(({ size, png }, i) => {
    const at = 6 + 16 * i;
    header[at] = size >= 256 ? 0 : size;
    header[at + 1] = size >= 256 ? 0 : size;
    header.writeUInt16LE(1, at + 4); // planes
    header.writeUInt16LE(32, at + 6); // bits per pixel
    header.writeUInt32LE(png.length, at + 8);
    header.writeUInt32LE(offset, at + 12);
    offset += png.length;
  });
  return Buffer.concat([header, ...images.map((i) => i.png)]);
}

/** Every file of the shell's icon folder, and the 16 × 16 window icon's RGBA pixels. */
export function renderShellIcons(d = readLogoPath()) {
  const svg = squareLogo(d, SHELL_ICON);
  const png = new Map();
  let pixels16 = null;
  for (const size of SHELL_SIZES) {
    const image = render(svg, size);
    png.set(size, Buffer.from(image.asPng()));
    if (size === 16) pixels16 = Buffer.from(image.pixels);
  }
  const files = Object.fromEntries(SHELL_SIZES.map((s) => [`${s}x${s}.png`, png.get(s)]));
  files["128x128@2x.png"] = png.get(256);
  files["icon.png"] = png.get(512);
  files["icon.ico"] = encodeIco(ICO_SIZES.map((size) => ({ size, png: png.get(size) })));
  return { files, pixels16 };
}

function pixelsHeader(rgba, size) {
  const lines = [];
  for (let i = 0; i < rgba.length; i += 16) lines.push(`    ${[...rgba.subarray(i, i + 16)].join(", ")},`);
  return [
    "// Generated from the logo drawing; do not edit.",
    "#pragma once",
    "",
    "#include <cstdint>",
    "",
    "namespace tallowmere::generated {",
    `inline constexpr int kWindowIconWidth = ${size};`,
    `inline constexpr int kWindowIconHeight = ${size};`,
    `inline constexpr std::uint8_t kWindowIconRgba[${rgba.length}] = {`,
    ...lines,
    "};",
    "}  // namespace tallowmere::generated",
    "",
  ].join("\n");
}

// Written next to the target and renamed over it, so a build never sees half a file.
function writeReplacing(file, data) {
  const temporary = `${file}.${process.pid}.tmp`;
  writeFileSync(temporary, data);
  renameSync(temporary, file);
}

if (process.argv[1] === fileURLToPath(import.meta.url) && process.argv[2] === "--shell") {
  const [dir, header, logo = LOGO_FILE] = process.argv.slice(3);
  if (!dir || !header) {
    console.error("usage: node build/icons.mjs --shell <icons-dir> <window_icon_pixels.hpp> [logo.svg]");
    process.exit(2);
  }
  const { files, pixels16 } = renderShellIcons(readLogoPath(logo));
  mkdirSync(dir, { recursive: true });
  for (const [name, data] of Object.entries(files)) writeReplacing(path.join(dir, name), data);
  writeReplacing(header, pixelsHeader(pixels16, 16));
}
