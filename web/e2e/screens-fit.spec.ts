// Every screen fits its window and reads well: at the smallest window the desktop shell allows
// and at two larger ones, light and dark, left to right and right to left, every control of the
// home, sign-in and chat pages lies inside the window (scrolled into view only where the user
// can scroll), and the texts a user reads keep AA contrast against what is behind them.
// Screenshots of every screen are kept under test-results/.
import type { Locator, Page } from "@playwright/test";
import { frameReady, presetConfig } from "./app-helpers";
import { chatReady } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { expect, test } from "./fixtures";
import { signIn, signInFields } from "./helpers/sign-in";
import { containerBox, contrastOf, unreachable, type Contrast } from "./screens/measure";

// 700 x 450 lies between the smallest window and the old 800 x 600 minimum of the layout.
const SIZES = [
  [600, 400],
  [700, 450],
  [800, 600],
  [1280, 800],
] as const;
// "auto" follows a dark system scheme.
const THEMES = [
  ["light", "light"],
  ["dark", "light"],
  ["auto", "dark"],
] as const;
const LANGUAGES = ["en", "ar"] as const;
// The account button's name in each language.
const ACCOUNT = { en: "Account", ar: "الحساب" } as const;
const AA = 4.5;

const cls = (name: string) => `[class*='${name}_']`;

async function shot(page: Page, name: string): Promise<void> {
  await page.screenshot({ path: test.info().outputPath(`${name}.png`) });
}

async function expectFits(page: Page, controls: [string, Locator][]): Promise<void> {
  const box = await containerBox(page);
  expect(box.width, "window width").toBeLessThanOrEqual(box.vw);
  expect(box.height, "window height").toBeLessThanOrEqual(box.vh);
  expect(await unreachable(controls)).toEqual([]);
}

async function expectReadable(texts: [string, Locator][]): Promise<void> {
  const low: Contrast[] = [];
  for (const [name, el] of texts) {
    const c = await contrastOf(el, name);
    if (c.ratio < AA) low.push(c);
  }
  expect(low).toEqual([]);
}

const sidebarControls = (page: Page): [string, Locator][] => [
  ["History", page.locator(cls("sidebar-header-bar")).getByText("History")],
  ["Delete all history", page.getByRole("button", { name: "Delete all history" })],
  ["session rows", page.getByTestId("chat-item")],
];

for (const [width, height] of SIZES) {
  for (const [theme, scheme] of THEMES) {
    for (const lang of LANGUAGES) {
      // "auto" once per language at 800 x 600; 700 x 450 once per theme
      if (theme === "auto" && width !== 800) continue;
      if (width === 700 && (theme === "auto" || (theme === "light") !== (lang === "en"))) continue;
      const label = `${width}x${height}-${theme}-${lang}`;
      test(`${width} × ${height}, ${theme} theme, "${lang}": home, sign-in and chat fit and read well`, async ({
        page,
      }) => {
        await page.setViewportSize({ width, height });
        await page.emulateMedia({ colorScheme: scheme });
        await presetConfig(page, { theme });
        await page.addInitScript((l) => localStorage.setItem("lang", l), lang);
        await seedSessions(page, [seedSession("Screens at every size", conversation(4))]);
        const mobile = width <= 600;

        await page.goto("/");
        await frameReady(page);
        await expect(page.getByText("Better AI Chatbot")).toBeVisible();
        await shot(page, `${label}-home-signed-out`);
        await expectFits(page, [
          ["Sign In", page.getByRole("button", { name: "Sign In" })],
          ["home input", page.getByPlaceholder("Ask anything...")],
          ["suggestions", page.locator(cls("card"))],
        ]);
        await expectReadable([["home title", page.getByRole("heading", { name: "Better AI Chatbot" })]]);

        await page.goto("/auth");
        const fields = signInFields(page);
        await expect(fields.login).toBeVisible();
        await shot(page, `${label}-sign-in`);
        await expectFits(page, [
          ["Email", fields.email],
          ["Password", fields.password],
          ["Login", fields.login],
          ["Learn More", page.getByRole("link", { name: "Learn More" })],
        ]);
        await expectReadable([["sign-in title", page.getByRole("heading").first()]]);

        await signIn(page);
        await chatReady(page);
        await expect(page.locator(cls("message-footer")).first()).toHaveText(/\S/);
        await shot(page, `${label}-chat`);
        const header = page.locator(".window-header");
        await expectFits(page, [
          ["header title", header.locator(".window-header-main-title")],
          ["account menu", header.getByRole("button", { name: ACCOUNT[lang] })],
          ["chat input", page.locator("#user-input")],
          ["Send", page.getByRole("button", { name: "Send" })],
          ["input bar buttons", page.locator("#app-body [class*='ActionIcon']:visible")],
          ...(mobile ? [] : sidebarControls(page)),
        ]);
        // the header's account control does not sit on its title
        const title = await header.locator(".window-header-main-title").boundingBox();
        const account = await header.getByRole("button", { name: ACCOUNT[lang] }).boundingBox();
        expect(title && account && (account.x >= title.x + title.width || account.x + account.width <= title.x)).toBe(
          true,
        );
        await expectReadable([
          ["message footer", page.locator(cls("message-footer")).filter({ hasText: /\S/ }).first()],
          ["header title", header.locator(".window-header-main-title")],
          ...(mobile
            ? []
            : ([
                ["History", page.locator(cls("sidebar-header-bar")).getByText("History")],
                ["session row", page.getByTestId("chat-item").locator("button div").first()],
              ] as [string, Locator][])),
        ]);

        await page.goto("/");
        await frameReady(page);
        const toggle = page.locator("[aria-controls='history-sidebar']");
        // On a small window the session list lies behind its button; the home page shows whole.
        if (mobile) await expect(page.getByTestId("chat-item").first()).toBeHidden();
        else await expect(page.getByTestId("chat-item").first()).toBeVisible();
        await shot(page, `${label}-home-signed-in`);
        await expectFits(page, [
          ...(mobile ? ([["session list button", toggle]] as [string, Locator][]) : sidebarControls(page)),
          ["account menu", page.getByRole("button", { name: ACCOUNT[lang] })],
          ["home input", page.getByPlaceholder("Ask anything...")],
          ["suggestions", page.locator(cls("card"))],
        ]);
        await expectReadable([["home title", page.locator(cls("signed-in-title"))]]);
        if (mobile) {
          await toggle.click();
          await expect(page.getByTestId("chat-item").first()).toBeInViewport({ ratio: 1 });
          await expect.poll(() => page.locator("#history-sidebar").evaluate((el) => el.getAnimations().length)).toBe(0);
          await shot(page, `${label}-home-session-list`);
          await expectFits(page, sidebarControls(page));
        }
        await expectReadable([["session row", page.getByTestId("chat-item").locator("button div").first()]]);
      });
    }
  }
}
