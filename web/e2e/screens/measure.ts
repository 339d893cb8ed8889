// In-page measurements of the screen tests: whether controls can be reached inside the window,
// and the contrast of a text against what is drawn behind it.
import type { Locator, Page } from "@playwright/test";

export interface Reach {
  name: string;
  box: { x: number; y: number; width: number; height: number } | null;
  inside: boolean;
  // A scrolled ancestor that the user cannot scroll (overflow hidden or clip): the control is
  // reachable only by script.
  hiddenScroll: string | null;
}

/** Brings the control into view as a user could (nearest scrollable area) and measures it. */
export async function reach(control: Locator, name: string): Promise<Reach> {
  return control.evaluate((el, label) => {
    el.scrollIntoView({ block: "nearest", inline: "nearest" });
    const r = el.getBoundingClientRect();
    const vw = document.documentElement.clientWidth;
    const vh = document.documentElement.clientHeight;
    let hiddenScroll: string | null = null;
    for (let a = el.parentElement; a; a = a.parentElement) {
      const s = getComputedStyle(a);
      const userScrollsX = s.overflowX === "auto" || s.overflowX === "scroll";
      const userScrollsY = s.overflowY === "auto" || s.overflowY === "scroll";
      if ((a.scrollLeft !== 0 && !userScrollsX) || (a.scrollTop !== 0 && !userScrollsY)) {
        hiddenScroll = `${a.tagName}.${a.className}`;
        break;
      }
    }
    const round = (n: number) => Math.round(n * 10) / 10;
    return {
      name: label,
      box: { x: round(r.x), y: round(r.y), width: round(r.width), height: round(r.height) },
      inside:
        r.width > 0 && r.height > 0 && r.left >= -0.5 && r.top >= -0.5 && r.right <= vw + 0.5 && r.bottom <= vh + 0.5,
      hiddenScroll,
    };
  }, name);
}

/** Every control that failed to be reached, as readable records (empty when all are fine). */
export async function unreachable(controls: [string, Locator][]): Promise<Reach[]> {
  const failed: Reach[] = [];
  for (const [name, control] of controls) {
    const count = await control.count();
    if (count === 0) {
      failed.push({ name: `${name} (missing)`, box: null, inside: false, hiddenScroll: null });
      continue;
    }
    for (let i = 0; i < count; i++) {
      const r = await reach(control.nth(i), count > 1 ? `${name} #${i + 1}` : name);
      if (!r.inside || r.hiddenScroll) failed.push(r);
    }
  }
  return failed;
}

export interface Contrast {
  name: string;
  text: string;
  color: string;
  background: string;
  ratio: number;
}

/**
 * The WCAG contrast ratio of the element's text against the solid colours behind it: the
 * text's colour and every ancestor's opacity composited over the stacked backgrounds.
 */
export async function contrastOf(el: Locator, name: string): Promise<Contrast> {
  await el.first().scrollIntoViewIfNeeded();
  return el.first().evaluate((node, label) => {
    type RGBA = [number, number, number, number];
    const probe = document.createElement("canvas").getContext("2d")!;
    const parse = (css: string): RGBA => {
      probe.clearRect(0, 0, 1, 1);
      probe.fillStyle = "#000";
      probe.fillStyle = css;
      probe.fillRect(0, 0, 1, 1);
      const d = probe.getImageData(0, 0, 1, 1).data;
      return [d[0], d[1], d[2], d[3] / 255];
    };
    const over = (top: RGBA, under: RGBA): RGBA => {
      const a = top[3] + under[3] * (1 - top[3]);
      if (a === 0) return [0, 0, 0, 0];
      const mix = (i: number) => (top[i] * top[3] + under[i] * under[3] * (1 - top[3])) / a;
      return [mix(0), mix(1), mix(2), a];
    };
    const chain: Element[] = [];
    for (let a: Element | null = node; a; a = a.parentElement) chain.push(a);
    // Backgrounds from the canvas (white) down to the element itself.
    let background: RGBA = [255, 255, 255, 1];
    for (const a of [...chain].reverse()) {
      const c = parse(getComputedStyle(a).backgroundColor);
      if (c[3] > 0) background = over(c, background);
    }
    let alpha = 1;
    for (const a of chain) alpha *= Number(getComputedStyle(a).opacity);
    const fg = parse(getComputedStyle(node).color);
    const text = over([fg[0], fg[1], fg[2], fg[3] * alpha], background);
    const lum = ([r, g, b]: RGBA) => {
      const ch = (v: number) => {
        const s = v / 255;
        return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
      };
      return 0.2126 * ch(r) + 0.7152 * ch(g) + 0.0722 * ch(b);
    };
    const [l1, l2] = [lum(text), lum(background)].sort((x, y) => y - x);
    const hex = (c: RGBA) => `rgb(${c.slice(0, 3).map(Math.round).join(", ")})`;
    return {
      name: label,
      text: (node.textContent ?? "").trim().slice(0, 40),
      color: hex(text),
      background: hex(background),
      ratio: Math.round(((l1 + 0.05) / (l2 + 0.05)) * 100) / 100,
    };
  }, name);
}

export async function containerBox(page: Page) {
  return page
    .locator("#app-body")
    .locator("xpath=..")
    .evaluate((el) => {
      const r = el.getBoundingClientRect();
      return { width: Math.round(r.width), height: Math.round(r.height), vw: innerWidth, vh: innerHeight };
    });
}
