import { describe, expect, it } from "vitest";
import { jsonPreviewMarkdown, jsonExportDocument, markdownExport, type ExportMessage } from "./export-text";

// The text the JSON export copies and saves.
const jsonExport = (messages: ExportMessage[], topic: string, intro: string) =>
  JSON.stringify(jsonExportDocument(messages, topic, intro));

const labels = { user: "User", ai: "AI" };

describe("markdownExport", () => {
  it("writes the topic heading and one section per message, trimming replies only", () => {
    const text = markdownExport(
      [
        { role: "user", content: "  keep my spaces \n" },
        { role: "assistant", content: "\n\n  the answer\n\n" },
      ],
      "Trip",
      labels,
    );
    expect(text).toBe("# Trip\n\n## User:\n  keep my spaces \n\n\n## AI:\nthe answer");
  });

  it("labels every role but the user's as the AI", () => {
    const text = markdownExport([{ role: "system", content: "rules" }], "T", labels);
    expect(text).toBe("# T\n\n## AI:\nrules");
  });

  it("is the heading alone for an empty selection", () => {
    expect(markdownExport([], "Empty", labels)).toBe("# Empty\n\n");
  });
});

describe("jsonExportDocument", () => {
  it("is compact JSON beginning with the system message, members in order", () => {
    const text = jsonExport(
      [
        { role: "user", content: 'say "hi"' },
        { role: "assistant", content: "hi" },
      ],
      "Greetings",
      "You are an assistant that",
    );
    expect(text).toBe(
      '{"messages":[{"role":"system","content":"You are an assistant that Greetings"},' +
        '{"role":"user","content":"say \\"hi\\""},{"role":"assistant","content":"hi"}]}',
    );
  });

  it("keeps only role and content of each message", () => {
    const msg = { role: "user", content: "x", id: "abc", time: "now", streaming: false } as const;
    const doc = JSON.parse(jsonExport([msg], "T", "S")) as { messages: Record<string, unknown>[] };
    expect(Object.keys(doc.messages[1])).toEqual(["role", "content"]);
  });

  it("holds the system message even when nothing is selected", () => {
    expect(JSON.parse(jsonExport([], "Solo", "Intro"))).toEqual({
      messages: [{ role: "system", content: "Intro Solo" }],
    });
  });

  it("previews as an indented json code block", () => {
    const preview = jsonPreviewMarkdown(jsonExportDocument([], "T", "S"));
    expect(preview.split("\n")).toEqual([
      "```json",
      "{",
      '  "messages": [',
      "    {",
      '      "role": "system",',
      '      "content": "S T"',
      "    }",
      "  ]",
      "}",
      "```",
    ]);
  });
});
