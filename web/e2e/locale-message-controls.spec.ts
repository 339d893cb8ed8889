// The controls drawn inside a message speak the page's language, and do what they say in it.
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady } from "./chat/chat-helpers";
import { seedSession, seedSessions } from "./chat/seed";

// Past what is drawn as Markdown, so it is shown as written, a part at a time.
const LONG_TEXT = "ab".repeat(160_000);
const LARGE_DIAGRAM = ["sequenceDiagram", ...Array.from({ length: 2000 }, (_, i) => `  A->>B: m${i}`)].join("\n");

test("a page in German labels a long text's button and a large diagram's in German", async ({ page }) => {
  await page.addInitScript(() => localStorage.setItem("lang", "de"));
  await seedSessions(page, [
    seedSession("Lang", [
      { role: "assistant", content: LONG_TEXT },
      { role: "assistant", content: "```mermaid\n" + LARGE_DIAGRAM + "\n```" },
    ]),
  ]);
  await signIn(page);
  await chatReady(page);

  const long = bubbles(page).nth(0);
  const more = long.getByRole("button", { name: "Mehr anzeigen (übrige Zeichen: 300.000)" });
  await more.scrollIntoViewIfNeeded();
  await expect(more).toBeInViewport();
  await more.click();
  await expect(long.getByRole("button", { name: "Mehr anzeigen (übrige Zeichen: 280.000)" })).toBeVisible();

  const diagram = bubbles(page).nth(1);
  const draw = diagram.getByRole("button", { name: "Diagramm zeichnen" });
  await draw.scrollIntoViewIfNeeded();
  await expect(draw).toBeInViewport();
  await draw.click();
  await expect(diagram.locator(".mermaid svg")).toHaveCount(1);

  await expect(page.getByRole("button", { name: /Show more|Draw diagram/ })).toHaveCount(0);
});
