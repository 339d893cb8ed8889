// What a user does and sees in the window: elements they can reach, typing, the palette.
import { expect } from "vitest";
import { randomUUID } from "node:crypto";
import { WEBKIT_BACKEND_PORT } from "../local-env.mjs";
import { type Browser, type Element, until } from "./shell-window";

// The seeded demo member of the local backend (the README gives the same pair).
export const DEMO_MEMBER = { email: "demo@tallowmere.local", password: "tallowmere-demo" };

/**
 * A member only the calling journey knows. Signing out ends every session of its user, so a
 * journey that signs out must not do it as the demo member that the other windows use meanwhile.
 */
export async function createTestUser(): Promise<{ email: string; password: string }> {
  const credentials = { email: `user-${randomUUID().slice(0, 8)}@test.local`, password: "test-password" };
  const res = await fetch(`http://127.0.0.1:${WEBKIT_BACKEND_PORT}/__test/auth/users`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ ...credentials, user_metadata: { membership: "MEMBER" } }),
  });
  if (!res.ok) throw new Error(`could not create a test user: ${res.status} ${await res.text()}`);
  return credentials;
}

interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
  windowWidth: number;
  windowHeight: number;
  // The element (or a child of it) is what a click at its centre lands on.
  reached: boolean;
  // Its opacity with its ancestors' (a toast fading in, a closing dialog read low).
  opacity: number;
}

const boxOf = (browser: Browser, element: Element): Promise<Box> =>
  browser.execute(
    (el: HTMLElement) => {
      const r = el.getBoundingClientRect();
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      let opacity = getComputedStyle(el).visibility === "visible" ? 1 : 0;
      for (let e: HTMLElement | null = el; e; e = e.parentElement) opacity *= Number(getComputedStyle(e).opacity);
      return {
        left: r.left,
        top: r.top,
        right: r.right,
        bottom: r.bottom,
        windowWidth: innerWidth,
        windowHeight: innerHeight,
        reached: r.width > 0 && r.height > 0 && hit !== null && (hit === el || el.contains(hit)),
        opacity,
      };
    },
    element as unknown as HTMLElement,
  );

const inside = (b: Box) =>
  b.reached &&
  b.opacity >= 0.5 &&
  b.left >= 0 &&
  b.top >= 0 &&
  b.right <= b.windowWidth + 0.5 &&
  b.bottom <= b.windowHeight + 0.5;

/**
 * Waits until the element is drawn wholly inside the window, not faded out, and a click at its
 * centre reaches it (nothing covers it); answers the element.
 */
export async function inWindow(browser: Browser, selector: string, what = selector): Promise<Element> {
  let element: Element | undefined;
  await until(
    async () => {
      element = await browser.$(selector).getElement();
      return boxOf(browser, element);
    },
    inside,
    (box) =>
      `${what} is not inside the ${box?.windowWidth ?? "?"} × ${box?.windowHeight ?? "?"} window: ${JSON.stringify(box ?? "not found")}`,
  );
  return element!;
}

/** Scrolls the element into view as the user would scroll to it, then checks it as `inWindow` does. */
export async function scrolledInWindow(browser: Browser, selector: string, what = selector): Promise<Element> {
  const element = await browser.$(selector);
  await element.waitForExist({ timeout: 30_000 });
  await browser.execute((el: HTMLElement) => el.scrollIntoView({ block: "center" }), element as unknown as HTMLElement);
  return inWindow(browser, selector, what);
}

/** Types the text key by key into whatever holds the focus (browser.keys presses a chord). */
export async function typeKeys(browser: Browser, text: string): Promise<void> {
  const keys = browser.action("key");
  for (const key of text) keys.down(key).up(key);
  await keys.perform();
}

/** Replaces the field's text as a user does: select all, delete, type. */
export async function typeInto(browser: Browser, element: Element, text: string): Promise<void> {
  await element.click();
  await browser.keys(["Control", "a"]);
  await browser.keys("Backspace");
  if (text) await element.addValue(text);
  await until(
    () => element.getValue(),
    (v) => v === text,
    (v) => `the field holds "${v}", not "${text}"`,
  );
}

/** A button by its visible text (or accessible name), inside the window. */
export const button = (browser: Browser, name: string) =>
  inWindow(browser, `//button[normalize-space(.)="${name}" or @aria-label="${name}"]`, `the "${name}" button`);

/** The input that a label with this text names, inside the window. */
export async function field(browser: Browser, label: string): Promise<Element> {
  const id = await (await browser.$(`//label[normalize-space(.)="${label}"]`)).getAttribute("for");
  return inWindow(browser, `[id="${id}"]`, `the "${label}" field`);
}

/** Waits until the page's text shows `text` in an element matching `selector`, inside the window. */
export const textInWindow = (browser: Browser, selector: string, text: string) =>
  inWindow(browser, `//*[self::${selector}][contains(normalize-space(.), "${text}")]`, `"${text}"`);

/** A toast with this text, inside the window. */
export const toastInWindow = (browser: Browser, text: string) =>
  inWindow(browser, `//*[@role="status"][normalize-space(.)="${text}"]`, `the toast "${text}"`);

/** Marks the toasts now shown, so `newToastInWindow` waits for one that comes after them. */
export const markShownToasts = (browser: Browser) =>
  browser.execute(() => document.querySelectorAll<HTMLElement>("[role=status]").forEach((t) => (t.dataset.seen = "1")));

/** A toast with this text shown after the last `markShownToasts`, inside the window. */
export const newToastInWindow = (browser: Browser, text: string) =>
  inWindow(browser, `//*[@role="status"][not(@data-seen)][normalize-space(.)="${text}"]`, `a new toast "${text}"`);

export async function currentPath(browser: Browser): Promise<string> {
  return new URL(await browser.getUrl()).pathname;
}

export const waitForPath = (browser: Browser, path: string) =>
  until(
    () => currentPath(browser),
    (p) => p === path,
    (p) => `the page is at ${p}, not ${path}`,
  );

/** Signs in through the sign-in form (reached by the home page's "Sign In") and waits for the chat page. */
export async function signIn(browser: Browser, credentials = DEMO_MEMBER): Promise<void> {
  if ((await currentPath(browser)) !== "/auth") {
    await (await button(browser, "Sign In")).click();
    await waitForPath(browser, "/auth");
  }
  await typeInto(browser, await field(browser, "Email"), credentials.email);
  await typeInto(browser, await field(browser, "Password"), credentials.password);
  await (await button(browser, "Login")).click();
  await waitForPath(browser, "/chat");
  await inWindow(browser, "#user-input", "the chat input");
}

const paletteSearch = '//input[@placeholder="Search commands... (Ctrl+K)"]';

/** Ctrl+K: the palette's search field shows inside the window and holds the keyboard focus. */
export async function openPalette(browser: Browser): Promise<Element> {
  await browser.keys(["Control", "k"]);
  const search = await inWindow(browser, paletteSearch, "the palette's search field");
  await until(
    () => browser.execute((el: HTMLElement) => document.activeElement === el, search as unknown as HTMLElement),
    Boolean,
    () => "the palette's search field does not hold the focus",
  );
  return search;
}

/** Opens the palette, types the query, checks the highlighted command is `label` and runs it with Enter. */
export async function runCommand(browser: Browser, query: string, label: string): Promise<void> {
  await openPalette(browser);
  await typeKeys(browser, query);
  const selected = await inWindow(browser, ".mantine-Spotlight-action[data-selected]", `the highlighted "${label}"`);
  await until(
    () => selected.getText(),
    (t) => t.includes(label),
    (t) => `the highlighted command reads ${t}, not ${label}`,
  );
  await browser.keys("Enter");
  await until(
    () => browser.$(paletteSearch).isDisplayed(),
    (open) => !open,
    () => "the palette stayed open",
  );
}

/** Types the text into the chat input (as keys, so the page sees each one) and sends it with Enter. */
export async function send(browser: Browser, text: string): Promise<void> {
  const input = await inWindow(browser, "#user-input", "the chat input");
  await typeInto(browser, input, text);
  await browser.keys("Enter");
  await until(
    () => input.getValue(),
    (v) => v === "",
    () => "the message was not sent",
  );
}

export const bubbles = (browser: Browser) => browser.$$("#chat-scroll [data-message-id]").getElements();

export async function lastBubbleText(browser: Browser): Promise<string> {
  const all = await bubbles(browser);
  return all.length ? all[all.length - 1].getText() : "";
}

export { expect };
