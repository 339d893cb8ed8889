// The controls drawn inside a message speak the page's language, counts written its way.
import { cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

vi.mock("./load-mermaid", () => ({ loadMermaid: () => new Promise(() => {}) }));

afterEach(cleanup);

// The page's modules as a page started in `lang` loads them.
async function loadIn(lang: string) {
  localStorage.setItem("lang", lang);
  vi.resetModules();
  const [{ PlainText, PLAIN_PART_LENGTH }, { MermaidDiagram }, { localeReady }] = await Promise.all([
    import("./PlainText"),
    import("./MermaidDiagram"),
    import("../../shared/locales/locale"),
  ]);
  await localeReady;
  return { PlainText, PLAIN_PART_LENGTH, MermaidDiagram };
}

// A diagram too large to be drawn unasked, so its box offers the button.
const LARGE_DIAGRAM = ["sequenceDiagram", ...Array.from({ length: 2000 }, (_, i) => `  A->>B: message ${i}`)].join(
  "\n",
);

describe.each([
  ["en", "Show more (35,000 characters left)", "Draw diagram"],
  ["de", "Mehr anzeigen (übrige Zeichen: 35.000)", "Diagramm zeichnen"],
  ["fr", "Afficher plus (caractères restants : 35\u202f000)", "Dessiner le diagramme"],
  ["jp", "さらに表示（残りの文字数：35,000）", "図を描画"],
  ["ar", "عرض المزيد (الأحرف المتبقية: 35,000)", "ارسم المخطط"],
  ["bn", "আরও দেখান (বাকি অক্ষর: ৩৫,০০০)", "ডায়াগ্রাম আঁকুন"],
])("a page in %s", (lang, showMore, drawDiagram) => {
  it("labels the button that shows more of a long text, with the count", async () => {
    const { PlainText, PLAIN_PART_LENGTH } = await loadIn(lang);
    const { getByRole } = render(<PlainText text={"x".repeat(PLAIN_PART_LENGTH + 35_000)} />);
    expect(getByRole("button").textContent).toBe(showMore);
  });

  it("labels the button that draws a large diagram", async () => {
    const { MermaidDiagram } = await loadIn(lang);
    const { getByRole } = render(<MermaidDiagram code={LARGE_DIAGRAM} />);
    expect(getByRole("button").textContent).toBe(drawDiagram);
  });
});
