import { readFileSync } from "node:fs";
import path from "node:path";
import { inflateSync } from "node:zlib";
import { describe, expect, it } from "vitest";
import { readLogoPath, renderIcons, renderShellIcons, WEB_ICONS } from "../../build/icons.mjs";
import { LOGO_PATH } from "./frame-icons";

const svg = readFileSync(path.resolve(__dirname, "../../public/tallowmere-logo.svg"), "utf8");

// Undoes the row filters of an 8-bit RGBA PNG, giving the raw rows (each behind a zero filter byte).
function unfilter(filtered: Buffer, width: number, height: number): Buffer {
  const stride = width * 4;
  const out = Buffer.alloc(height * (stride + 1));
  for (let y = 0; y < height; y++) {
    const type = filtered[y * (stride + 1)];
    for (let i = 0; i < stride; i++) {
      const x = filtered[y * (stride + 1) + 1 + i];
      const a = i >= 4 ? out[y * (stride + 1) + 1 + i - 4] : 0;
      const b = y > 0 ? out[(y - 1) * (stride + 1) + 1 + i] : 0;
      const c = i >= 4 && y > 0 ? out[(y - 1) * (stride + 1) + 1 + i - 4] : 0;
      const p = a + b - c;
      const paeth =
        Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c)
          ? a
          : Math.abs(p - b) <= Math.abs(p - c)
            ? b
            : c;
      const predictor = [0, a, b, (a + b) >> 1, paeth][type];
      out[y * (stride + 1) + 1 + i] = (x + predictor) & 0xff;
    }
  }
  return out;
}

function pngInfo(data: Buffer) {
  expect(data.subarray(0, 8)).toEqual(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]));
  const width = data.readUInt32BE(16);
  const height = data.readUInt32BE(20);
  const idatLen = data.readUInt32BE(33);
  const raw = unfilter(inflateSync(data.subarray(41, 41 + idatLen)), width, height);
  const alpha = (x: number, y: number) => raw[y * (width * 4 + 1) + 1 + x * 4 + 3];
  return { width, height, depth: data[24], colourType: data[25], alpha, raw };
}

describe("the logo drawing", () => {
  it("is one unstroked path with the default fill in a 235 x 178 view box, drawn by the header too", () => {
    expect(svg).toContain('viewBox="0 0 235 178"');
    expect(svg.match(/<path/g)).toHaveLength(1);
    expect(svg).not.toMatch(/stroke|fill=/);
    expect(readLogoPath()).toBe(LOGO_PATH);
  });
});

describe("icons", () => {
  const icons = renderIcons(WEB_ICONS);

  it("renders every size as a black-on-transparent RGBA PNG", () => {
    for (const [name, size] of Object.entries(WEB_ICONS)) {
      const info = pngInfo(icons[name]);
      expect([name, info.width, info.height, info.depth, info.colourType]).toEqual([name, size, size, 8, 6]);
      expect(info.alpha(0, 0)).toBe(0);
      const rgb = [...info.raw].filter((_, i) => i % (size * 4 + 1) !== 0 && ((i % (size * 4 + 1)) - 1) % 4 !== 3);
      expect(rgb.every((v) => v === 0)).toBe(true);
    }
  });

  it("covers the flame's body and leaves its inner hole open", () => {
    const { alpha } = pngInfo(icons["favicon-512x512.png"]);
    const s = 512 / 235;
    const off = (512 - 178 * s) / 2;
    expect(alpha(Math.round(90 * s), Math.round(80 * s + off))).toBe(255);
    expect(alpha(Math.round(117.5 * s), Math.round(88 * s + off))).toBe(0);
  });

  it("gives the same bytes to the files that must match, and on every run", () => {
    expect(icons["favicon.ico"]).toEqual(icons["favicon-32x32.png"]);
    expect(icons["favicon.png"]).toEqual(icons["favicon-32x32.png"]);
    expect(icons["apple-touch-icon.png"]).toEqual(icons["favicon-180x180.png"]);
    expect(icons["android-chrome-512x512.png"]).toEqual(icons["favicon-512x512.png"]);
    expect(renderIcons({ "a.png": 57 })["a.png"]).toEqual(icons["favicon-57x57.png"]);
  });

  it("draws the shell's bundle icons the same way every time, opaque grey", () => {
    const first = renderShellIcons();
    const second = renderShellIcons();
    expect(Object.keys(first.files).sort()).toEqual(
      ["16x16", "24x24", "32x32", "48x48", "64x64", "96x96", "128x128", "128x128@2x", "256x256", "512x512", "icon"]
        .map((n) => `${n}.png`)
        .concat("icon.ico")
        .sort(),
    );
    for (const name of Object.keys(first.files)) expect(second.files[name]).toEqual(first.files[name]);
    const { raw, width } = pngInfo(first.files["48x48.png"]);
    for (let p = 0; p < width * width; p++) {
      const at = Math.floor(p / width) * (width * 4 + 1) + 1 + (p % width) * 4;
      expect([raw[at], raw[at + 3]]).toEqual([raw[at + 2], 255]);
    }
  });
});
