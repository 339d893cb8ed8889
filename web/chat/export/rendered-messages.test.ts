import { describe, expect, it } from "vitest";
import { readRenderedMessages } from "./rendered-messages";

function drawn(id: string, html: string): Element {
  const el = document.createElement("div");
  el.id = id;
  el.innerHTML = html;
  return el;
}

describe("readRenderedMessages", () => {
  it("reads the user's text and a reply's HTML, without the labels of controls drawn in them", () => {
    const items = readRenderedMessages([
      drawn("user:0", "<p>a question<br>\non two lines</p><button>Show more</button>"),
      drawn(
        "assistant:1",
        '<div class="mermaid"><button>Draw diagram</button></div><pre><span class="copy-code-button"></span><code>x</code></pre>',
      ),
    ]);
    expect(items).toEqual([
      { id: "0", role: "user", content: "a question\non two lines" },
      {
        id: "1",
        role: "assistant",
        content: '<div class="mermaid"></div><pre><span class="copy-code-button"></span><code>x</code></pre>',
      },
    ]);
  });

  it("leaves the drawn elements as they are", () => {
    const el = drawn("assistant:0", "<p>text</p><button>Draw diagram</button>");
    readRenderedMessages([el]);
    expect(el.querySelector("button")).not.toBeNull();
  });
});
