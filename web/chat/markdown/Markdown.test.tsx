import { act, cleanup, fireEvent, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const copyText = vi.fn((_text: string) => Promise.resolve(true));
vi.mock("../../shared/utils/clipboard", () => ({ copyText: (t: string) => copyText(t) }));
const openImagePreview = vi.fn((_url: string) => {});
vi.mock("../../shared/ui/image-preview", () => ({ openImagePreview: (u: string) => openImagePreview(u) }));
const run = vi.fn(async ({ nodes }: { nodes: HTMLElement[]; suppressErrors?: boolean }) => {
  for (const n of nodes) n.innerHTML = `<svg data-drawn="${n.textContent}"></svg>`;
});
const initialize = vi.fn((_config: Record<string, unknown>) => {});
const parse = vi.fn(async (_text: string, _options?: { suppressErrors?: boolean }) => ({ diagramType: "flowchart" }));
vi.mock("./load-mermaid", () => ({ loadMermaid: () => Promise.resolve({ run, initialize, parse }) }));

// jsdom has no workers: the parser's worker runs on this thread and notes what it parsed.
vi.mock("./parser-worker", () => import("./same-thread-worker"));

import { ASKED_DIAGRAM_LIMITS, AUTO_DIAGRAM_LIMITS, MAX_BLOCK_WEIGHT, MAX_MARKDOWN_LENGTH } from "./content-limits";
import type { TreeOutcome } from "./markdown-tree";
import { TIME_ATTEMPTS } from "./parse-markdown";
import { Markdown } from "./Markdown";
import { PLAIN_PART_LENGTH } from "./PlainText";
import { RUN_CHARS } from "./block-split";
import { answers, parsedTexts } from "./same-thread-worker";

afterEach(cleanup);
// What a test drew took room from the frame it drew in: the next test starts in a fresh one,
// closed with the real timers before a test takes them over.
beforeEach(() => act(() => new Promise<void>((done) => requestAnimationFrame(() => setTimeout(done, 0)))));

/** Lets the parse answer and its tree be drawn (the stand-in worker answers in microtasks). */
const parsed = () =>
  act(async () => {
    for (let i = 0; i < 20; i++) await Promise.resolve();
  });

const draw = async (content: string, props: { loading?: boolean } = {}) => {
  const view = render(<Markdown content={content} {...props} />);
  await parsed();
  return view;
};

describe("Markdown rendering", () => {
  it("draws a single line break inside a paragraph as a hard break", async () => {
    const { container } = await draw("first line\nsecond line");
    const p = container.querySelector("p")!;
    expect(p.querySelector("br")).not.toBeNull();
    expect(p.getAttribute("dir")).toBe("auto");
  });

  it("draws a GFM pipe table as a table", async () => {
    const { container } = await draw("| a | b |\n|---|---|\n| 1 | 2 |");
    expect([...container.querySelectorAll("td")].map((td) => td.textContent)).toEqual(["1", "2"]);
  });

  it.each([
    ["<b>bold?</b> plain", "b"],
    ['<img src=x onerror="alert(1)">', "img"],
    ["<script>window.x=1</script>", "script"],
  ])("shows raw HTML %s as text", async (source, tag) => {
    const { container } = await draw(source);
    expect(container.querySelector(`.markdown-body ${tag}`)).toBeNull();
    expect(container.textContent).toContain(source.slice(0, 5));
  });

  it.each([
    ["[in app](/#/chat)", "_self"],
    ["[outside](https://example.org/)", "_blank"],
    ["[relative](/settings)", "_blank"],
    ["https://example.org/bare", "_blank"],
    ["a note[^1]\n\n[^1]: the note", "_self"],
  ])("link %s opens with target %s", async (source, target) => {
    const { container } = await draw(source);
    expect(container.querySelector("a")!.getAttribute("target")).toBe(target);
  });

  it.each(["[x](javascript:alert(1))", "[empty]()", "<made-up-scheme://foo>"])(
    "draws the link %s, whose address is refused or empty, as one that goes nowhere",
    async (source) => {
      const open = vi.spyOn(window, "open").mockImplementation(() => null);
      const { container } = await draw(source);
      const a = container.querySelector("a")!;
      expect(a.getAttributeNames().filter((n) => n === "href" || n === "target")).toEqual([]);
      const click = new MouseEvent("click", { bubbles: true, cancelable: true });
      a.dispatchEvent(click);
      expect(open).not.toHaveBeenCalled();
    },
  );

  it("keeps the line breaks of a raw HTML block, shown as text", async () => {
    const { container } = await draw("<div>\nfirst line\nsecond line\n</div>");
    const p = container.querySelector("p")!;
    expect(p.querySelectorAll("br")).toHaveLength(3);
    expect(p.textContent).toBe("<div>\nfirst line\nsecond line\n</div>");
  });

  it("scrolls a footnote link to the place in its own message, with the page's address left as it is", async () => {
    const scrolled: Element[] = [];
    Element.prototype.scrollIntoView = function (this: Element) {
      scrolled.push(this);
    };
    const note = "Said[^1]\n\n[^1]: the note";
    const { container } = render(
      <>
        <Markdown content={note} />
        <Markdown content={note} />
      </>,
    );
    await parsed();
    const [, second] = container.querySelectorAll(".markdown-body");
    const address = location.href;
    const click = fireEvent.click(second.querySelector("a[data-footnote-ref]")!);
    expect(click).toBe(false);
    expect(location.href).toBe(address);
    expect(scrolled).toEqual([second.querySelector("li[id$='fn-1']")]);
    fireEvent.click(second.querySelector("a[data-footnote-backref]")!);
    expect(scrolled.at(-1)).toBe(second.querySelector("a[data-footnote-ref]"));
    Reflect.deleteProperty(Element.prototype, "scrollIntoView");
  });

  it.each(["[x](javascript:alert(1))", "[x](vbscript:msgbox)", "![x](javascript:alert(1))"])(
    "drops the unsafe address of %s",
    async (source) => {
      const { container } = await draw(source);
      const el = container.querySelector("a, img");
      const address = el?.getAttribute("href") ?? el?.getAttribute("src") ?? "";
      expect(address).not.toMatch(/script:/i);
    },
  );

  it("keeps dollar signs as typed in text and code", async () => {
    const { container } = await draw("costs $5 and $x$\n\n```sh\necho $HOME\n```");
    expect(container.querySelector("p")!.textContent).toBe("costs $5 and $x$");
    expect(container.querySelector("code")!.textContent).toBe("echo $HOME\n");
  });

  it("draws nothing for empty content, the dots while loading", async () => {
    expect((await draw("")).container.innerHTML).toBe("");
    const loading = (await draw("", { loading: true })).container;
    expect(loading.querySelector(".markdown-body svg")).not.toBeNull();
  });

  it("sets the font size, default 14px", async () => {
    expect((await draw("x")).container.querySelector<HTMLElement>(".markdown-body")!.style.fontSize).toBe("14px");
    const big = render(<Markdown content="x" fontSize={20} />).container;
    expect(big.querySelector<HTMLElement>(".markdown-body")!.style.fontSize).toBe("20px");
  });
});

describe("code blocks", () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
    run.mockClear();
    copyText.mockClear();
  });
  afterEach(() => vi.useRealTimers());

  // Sync advancing: the async form spins forever against React's scheduler here.
  const settle = async (ms: number) => {
    act(() => {
      vi.advanceTimersByTime(ms);
    });
    await act(async () => {
      for (let i = 0; i < 5; i++) await Promise.resolve();
    });
  };
  // The idle moments of one diagram's drawing: mermaid's load, the source's reading, the layout.
  const drawSteps = async () => {
    for (let i = 0; i < 4; i++) await settle(60);
  };

  it("copies the code only, with the dollar sign, through the copy button", async () => {
    const { container } = await draw("```sh\necho $PATH\n```");
    const button = container.querySelector("pre > .copy-code-button")!;
    expect(button.textContent).toBe("");
    fireEvent.click(button);
    expect(copyText).toHaveBeenCalledWith("echo $PATH\n");
  });

  it("copies the code alone where the engine counts the button as a line of the block", async () => {
    // As WebKit does: the block's rendered text starts with a line feed for the button's box.
    const innerText = Object.getOwnPropertyDescriptor(HTMLElement.prototype, "innerText");
    Object.defineProperty(HTMLElement.prototype, "innerText", {
      configurable: true,
      get(this: HTMLElement) {
        return this.tagName === "PRE" ? `\n${this.textContent ?? ""}` : (this.textContent ?? "");
      },
    });
    try {
      const { container } = await draw("```sh\nls -la\n```");
      fireEvent.click(container.querySelector("pre > .copy-code-button")!);
      expect(copyText).toHaveBeenCalledWith("ls -la\n");
    } finally {
      if (innerText) Object.defineProperty(HTMLElement.prototype, "innerText", innerText);
      else Reflect.deleteProperty(HTMLElement.prototype, "innerText");
    }
  });

  it.each([
    [true, ["Copied to clipboard"]],
    [false, ["Copy failed, please grant permission to access clipboard"]],
  ])("has a copy button the keyboard reaches, which says whether it copied (%s)", async (copied, said) => {
    copyText.mockImplementationOnce(() => Promise.resolve(copied));
    const { container } = await draw("```sh\nls\n```");
    const button = container.querySelector<HTMLButtonElement>("pre > .copy-code-button")!;
    expect(button.tagName).toBe("BUTTON");
    expect(button.type).toBe("button");
    expect(button.tabIndex).toBe(0);
    expect(button.getAttribute("aria-label")).toBe("Copy code");
    const toasts = () => [...document.querySelectorAll("[role=status]")].map((s) => s.textContent);
    const before = toasts().length;
    fireEvent.click(button);
    await act(async () => {
      for (let i = 0; i < 5; i++) await Promise.resolve();
    });
    expect(toasts().slice(before)).toEqual(said);
  });

  it("puts a diagram box above a mermaid block 600 ms after it is drawn", async () => {
    const { container } = await draw("```mermaid\ngraph TD; A-->B\n```");
    await settle(500);
    expect(container.querySelector(".mermaid")).toBeNull();
    await settle(200);
    const box = container.querySelector(".markdown-body > .mermaid.no-dark")!;
    expect(box).not.toBeNull();
    expect(box.nextElementSibling!.tagName).toBe("PRE");
    // drawn in idle moments, within the bounds of a diagram drawn unasked
    await drawSteps();
    expect(run).toHaveBeenCalledTimes(1);
    const [{ nodes }] = run.mock.calls[0];
    expect(nodes).toHaveLength(1);
    expect(nodes[0] === box).toBe(true);
    expect(initialize).toHaveBeenLastCalledWith(AUTO_DIAGRAM_LIMITS);

    fireEvent.click(container.querySelector(".copy-code-button")!);
    expect(copyText).toHaveBeenCalledWith("graph TD; A-->B\n");
  });

  it("never adds a box to a block of another language", async () => {
    const { container } = await draw("```js\nconst mermaid = 1\n```");
    await settle(2000);
    expect(container.querySelector(".mermaid")).toBeNull();
  });

  it("waits for a streaming diagram to go quiet, and draws it again only when it changes", async () => {
    const { container, rerender } = await draw("```mermaid\ngraph TD; A\n```");
    for (const more of ["-->B", "-->C", "-->D"]) {
      await settle(300);
      rerender(<Markdown content={`\`\`\`mermaid\ngraph TD; A${more}\n\`\`\``} />);
      await parsed();
    }
    await settle(300);
    expect(run).not.toHaveBeenCalled();
    await settle(400);
    await drawSteps();
    expect(run).toHaveBeenCalledTimes(1);
    expect(container.querySelector(".mermaid svg")!.getAttribute("data-drawn")).toContain("A-->D");

    rerender(<Markdown content={"```mermaid\ngraph TD; A-->D\n```"} />);
    await parsed();
    await settle(1000);
    expect(run).toHaveBeenCalledTimes(1);
  });

  it("opens the drawn diagram in the image preview on a click", async () => {
    const createObjectURL = vi.fn(() => "blob:diagram");
    Object.assign(URL, { createObjectURL });
    const { container } = await draw("```mermaid\ngraph TD; A-->B\n```");
    await settle(700);
    await drawSteps();
    fireEvent.click(container.querySelector(".mermaid")!);
    expect(openImagePreview).toHaveBeenCalledWith("blob:diagram");
  });
});

describe("parsing apart from the page", () => {
  const timesParsed = (text: string) => parsedTexts.filter((t) => t === text).length;

  it("parses a finished text once, however often its view re-renders or is drawn again", async () => {
    const { rerender, unmount } = render(<Markdown content="**same once**" fontSize={14} />);
    rerender(<Markdown content="**same once**" fontSize={16} />);
    await parsed();
    rerender(<Markdown content="**same once**" fontSize={18} />);
    await parsed();
    expect(timesParsed("**same once**")).toBe(1);
    unmount();
    // drawn again (another session opened and this one back): from the first render, no parse
    const again = render(<Markdown content="**same once**" />);
    expect(again.container.querySelector("strong")!.textContent).toBe("same once");
    expect(timesParsed("**same once**")).toBe(1);
    again.rerender(<Markdown content="**changed once**" />);
    await parsed();
    expect(timesParsed("**changed once**")).toBe(1);
  });

  it("parses a growing text again only from its unfinished last run of blocks", async () => {
    const section = (i: number) =>
      `## Part ${i}\n\n| a | b |\n|---|---|\n| ${i} | x |\n\n\`\`\`sh\necho ${i}\n\`\`\`\n\n`;
    const full = Array.from({ length: 30 }, (_, i) => section(i)).join("");
    const { container, rerender } = render(<Markdown content={full.slice(0, 200)} />);
    await parsed();
    const before = parsedTexts.length;
    const steps: number[] = [];
    for (let end = 400; end < full.length; end += 200) {
      rerender(<Markdown content={full.slice(0, end)} />);
      await parsed();
      steps.push(parsedTexts.slice(-1)[0].length);
    }
    rerender(<Markdown content={full} />);
    await parsed();
    // each step parsed a run of a few blocks, however long the text had grown
    expect(Math.max(...steps)).toBeLessThan(2 * RUN_CHARS);
    expect(parsedTexts.length - before).toBeGreaterThan(steps.length);
    expect(container.querySelectorAll("table")).toHaveLength(30);
    expect(container.querySelectorAll("pre .copy-code-button")).toHaveLength(30);
    expect(container.querySelector(".plain-text")).toBeNull();
  });

  it("keeps what it drew of a growing text while the grown run is parsed, never its text as written", async () => {
    const { container, rerender } = await draw("Intro\n\n| a |\n|---|\n| 1 |\n");
    rerender(<Markdown content={"Intro\n\n| a |\n|---|\n| 1 |\n| 2 |\n"} />);
    // before the parse is back
    expect(container.querySelector(".plain-text")).toBeNull();
    expect([...container.querySelectorAll("td")].map((td) => td.textContent)).toEqual(["1"]);
    await parsed();
    expect([...container.querySelectorAll("td")].map((td) => td.textContent)).toEqual(["1", "2"]);
  });

  it("shows a block too deep alone as written and draws the blocks around it", async () => {
    const deep = `${">".repeat(300)} deep`;
    const text = `# Before\n\n${deep}\n\n| a |\n|---|\n| 1 |\n`;
    const { container } = await draw(text);
    expect(container.querySelector("h1")!.textContent).toBe("Before");
    expect(container.querySelector("table")).not.toBeNull();
    expect(container.querySelector("blockquote")).toBeNull();
    expect(container.querySelector(".plain-text:not([aria-busy]) pre")!.textContent).toBe(`${deep}\n\n`);
  });

  it("draws a text with footnotes from a parse of the whole text", async () => {
    const filler = Array.from({ length: 20 }, (_, i) => `Paragraph ${i} ${"with words ".repeat(10)}`).join("\n\n");
    const text = `Said.[^1] See [the guide].\n\n${filler}\n\n[^1]: The note.\n\n[the guide]: /#/settings\n`;
    const { container } = await draw(text);
    await parsed();
    expect(container.querySelector("a[data-footnote-ref]")!.getAttribute("href")).toBe("#user-content-fn-1");
    expect(container.querySelector("section.footnotes li")!.textContent).toContain("The note.");
    expect(container.querySelector("a[href='/#/settings']")!.textContent).toBe("the guide");
    expect(container.querySelectorAll("p[dir]").length).toBeGreaterThan(20);
  });

  it("shows the text as written while its first parse runs", async () => {
    const { container } = render(<Markdown content="**not yet** bold" />);
    const plain = container.querySelector(".plain-text")!;
    expect(plain.getAttribute("aria-busy")).toBe("true");
    expect(plain.textContent).toBe("**not yet** bold");
    await parsed();
    expect(container.querySelector("[aria-busy]")).toBeNull();
    expect(container.querySelector("strong")!.textContent).toBe("not yet");
  });

  it("keeps a streaming reply's drawn Markdown until the longer text is parsed", async () => {
    const { container, rerender } = await draw("- first item");
    rerender(<Markdown content={"- first item\n- second item"} />);
    expect(container.querySelector("[aria-busy]")).toBeNull();
    expect([...container.querySelectorAll("li")].map((li) => li.textContent)).toEqual(["first item"]);
    await parsed();
    expect([...container.querySelectorAll("li")].map((li) => li.textContent)).toEqual(["first item", "second item"]);
  });

  it("shows the text as written, not the error screen, when its tree cannot be drawn", async () => {
    // an element no document can create
    answers.change = (outcome) => ({
      ...outcome,
      parts: outcome.parts.map((part) => ({
        ...part,
        outcome: {
          tree: { type: "root", children: [{ type: "element", tagName: "not a tag", properties: {}, children: [] }] },
          weight: 1,
        },
      })),
    });
    const quiet = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      const { container } = await draw("**undrawable**");
      expect(container.querySelector(".plain-text:not([aria-busy]) pre")!.textContent).toBe("**undrawable**");
      expect(container.querySelector(".error")).toBeNull();
    } finally {
      answers.change = null;
      quiet.mockRestore();
    }
  });

  it.each([
    ["runs out of time once, then parses", 1, 2, "strong"],
    ["runs out of time on every try", Infinity, TIME_ATTEMPTS, null],
  ])("tries a text again when its parse %s", async (_name, failures, parses, drawnTag) => {
    const text = `**slow ${String(failures)}**`;
    let left = failures;
    // what the parser answers for a parse past its budget
    answers.change = (outcome, t) =>
      t === text && left-- > 0 ? ({ plain: "time" } as unknown as TreeOutcome) : outcome;
    try {
      const { container } = await draw(text);
      await parsed();
      expect(timesParsed(text)).toBe(parses);
      if (drawnTag) expect(container.querySelector(drawnTag)!.textContent).toBe(`slow ${String(failures)}`);
      else expect(container.querySelector(".plain-text:not([aria-busy]) pre")!.textContent).toBe(text);
    } finally {
      answers.change = null;
    }
  });

  it("hands a text longer than the limit to no parse", async () => {
    const text = "x".repeat(MAX_MARKDOWN_LENGTH + 1);
    const { container } = render(<Markdown content={text} />);
    expect(container.querySelector(".plain-text:not([aria-busy])")).not.toBeNull();
    await parsed();
    expect(timesParsed(text)).toBe(0);
  });
});

describe("texts beyond the Markdown limits", () => {
  it.each([
    ["a deeply nested text", `${">".repeat(300)} **deep**`],
    [
      "a list too long to lay out at once",
      Array(Math.ceil(MAX_BLOCK_WEIGHT / 2))
        .fill("- a")
        .join("\n"),
    ],
  ])("shows %s as written", async (_name, text) => {
    const { container } = await draw(text);
    expect(container.querySelector("blockquote, strong, li, em")).toBeNull();
    // (a long one in parts, from its start)
    expect(container.querySelector(".plain-text:not([aria-busy]) pre")!.textContent).toBe(
      text.slice(0, PLAIN_PART_LENGTH),
    );
  });

  it("draws a very long text in parts and adds the rest on request", async () => {
    const text = `${"x".repeat(PLAIN_PART_LENGTH)}${"y".repeat(MAX_MARKDOWN_LENGTH - PLAIN_PART_LENGTH)}${"z".repeat(15_000)}`;
    const { container } = await draw(text);
    const pre = () => container.querySelector(".plain-text pre")!.textContent!;
    expect(pre()).toBe("x".repeat(PLAIN_PART_LENGTH));
    const more = () => container.querySelector<HTMLButtonElement>(".plain-text-more");
    expect(more()!.textContent).toContain("295,000");
    fireEvent.click(more()!);
    expect(pre()).toHaveLength(2 * PLAIN_PART_LENGTH);
    while (more()) fireEvent.click(more()!);
    expect(pre()).toBe(text);
  });

  it.each([
    ["too long to parse", `${"x".repeat(MAX_MARKDOWN_LENGTH)} <b>end</b>`],
    [
      "too large to draw as Markdown",
      Array.from({ length: Math.ceil(MAX_BLOCK_WEIGHT / 2) }, (_, i) => `- item ${i}`).join("\n"),
    ],
  ])("draws a text %s whole and without a button when asked to", async (_name, text) => {
    const { container } = render(<Markdown content={text} whole />);
    // whole from the first render on, also while the parse is out
    expect(container.querySelector(".plain-text pre")!.textContent).toBe(text);
    await parsed();
    expect(container.querySelector(".plain-text pre")!.textContent).toBe(text);
    expect(container.querySelector("button")).toBeNull();
  });
});

describe("large diagrams and diagram links", () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
    run.mockClear();
    parse.mockClear();
  });
  afterEach(() => vi.useRealTimers());

  const settle = async (ms: number) => {
    act(() => {
      vi.advanceTimersByTime(ms);
    });
    await act(async () => {
      for (let i = 0; i < 5; i++) await Promise.resolve();
    });
  };
  // The idle moments of one diagram's drawing: mermaid's load, the source's reading, the layout.
  const drawSteps = async () => {
    for (let i = 0; i < 4; i++) await settle(60);
  };

  it("draws a large diagram only after a click on its button", async () => {
    const source = ["sequenceDiagram", ...Array.from({ length: 2000 }, (_, i) => `  A->>B: message ${i}`)].join("\n");
    const { container } = await draw("```mermaid\n" + source + "\n```");
    await settle(700);
    expect(run).not.toHaveBeenCalled();
    const button = container.querySelector<HTMLButtonElement>(".mermaid .mermaid-draw")!;
    expect(button.textContent).toBe("Draw diagram");
    // the code itself stays whole below the box
    expect(container.querySelector("pre code")!.textContent).toBe(source + "\n");
    fireEvent.click(button);
    await drawSteps();
    expect(run).toHaveBeenCalledTimes(1);
    expect(initialize).toHaveBeenLastCalledWith(ASKED_DIAGRAM_LIMITS);
    expect(container.querySelector(".mermaid svg")!.getAttribute("data-drawn")).toContain("message 1999");
  });

  it("offers a diagram that mermaid finds over the bounds of one drawn unasked, and draws it when asked", async () => {
    run.mockImplementationOnce(async () => {
      throw Object.assign(new Error("Edge limit exceeded. 41 edges found, but the limit is 40."), { str: "limit" });
    });
    const { container } = await draw("```mermaid\ngraph TD; A-->B\n```");
    await settle(700);
    await drawSteps();
    expect(run).toHaveBeenCalledTimes(1);
    const button = container.querySelector<HTMLButtonElement>(".mermaid .mermaid-draw")!;
    expect(button.textContent).toBe("Draw diagram");
    fireEvent.click(button);
    await drawSteps();
    expect(run).toHaveBeenCalledTimes(2);
    expect(initialize).toHaveBeenLastCalledWith(ASKED_DIAGRAM_LIMITS);
    expect(container.querySelector(".mermaid svg")).not.toBeNull();
  });

  it("draws the diagrams of a message one at a time, each step in an idle moment", async () => {
    const { container } = await draw(
      ["one", "two", "three"].map((n) => "```mermaid\ngraph TD; " + n + "-->B\n```").join("\n\n"),
    );
    await settle(700);
    expect(container.querySelectorAll(".mermaid")).toHaveLength(3);
    // No idle moment draws more than one step of one diagram.
    const seen: number[] = [];
    for (let i = 0; i < 20 && run.mock.calls.length < 3; i++) {
      await settle(60);
      seen.push(run.mock.calls.length + parse.mock.calls.length);
    }
    expect(seen.every((n, i) => n - (seen[i - 1] ?? 0) <= 1)).toBe(true);
    expect(run).toHaveBeenCalledTimes(3);
    expect(container.querySelectorAll(".mermaid svg")).toHaveLength(3);
  });

  it.each([
    ["an outside address opens in a new window", "https://example.org/x", "open"],
    ["a hash route of the app stays in this window", "/#/settings", "assign"],
    ["a script address goes nowhere", "javascript:alert(1)", "none"],
    ["a file of the app opens in a new window, never as this page", "/sw.js", "open"],
  ])("a click on a link drawn in a diagram: %s", async (_name, href, expected) => {
    run.mockImplementationOnce(async ({ nodes }) => {
      for (const n of nodes) n.innerHTML = `<svg><a href="${href}" target="_self"><text>link</text></a></svg>`;
    });
    const open = vi.spyOn(window, "open").mockImplementation(() => null);
    const assign = vi.fn();
    const realLocation = window.location;
    Object.defineProperty(window, "location", { configurable: true, value: { ...realLocation, assign } });
    openImagePreview.mockClear();
    try {
      const { container } = await draw("```mermaid\ngraph TD; A-->B\n```");
      await settle(700);
      await drawSteps();
      // no address the webview could follow by itself
      const anchor = container.querySelector(".mermaid a")!;
      expect(anchor.getAttributeNames().filter((a) => /href|target/.test(a))).toEqual(["data-diagram-href"]);
      const link = container.querySelector(".mermaid a text")!;
      const click = new MouseEvent("click", { bubbles: true, cancelable: true });
      link.dispatchEvent(click);
      expect(click.defaultPrevented).toBe(true);
      expect(openImagePreview).not.toHaveBeenCalled();
      if (expected === "open") expect(open).toHaveBeenCalledWith(href, "_blank", "noopener,noreferrer");
      else expect(open).not.toHaveBeenCalled();
      if (expected === "assign") expect(assign).toHaveBeenCalledWith(href);
      else expect(assign).not.toHaveBeenCalled();
    } finally {
      Object.defineProperty(window, "location", { configurable: true, value: realLocation });
      open.mockRestore();
    }
  });
});
