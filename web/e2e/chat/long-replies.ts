// Long replies of ordinary Markdown, as models write them for code and data.

/** One section of mixed Markdown: a heading, prose, a small table, a code block and a short list. */
export function mixedSection(i: number): string {
  return [
    `## Part ${i}`,
    `A paragraph about part ${i}, with **bold** words, a [link](/#/chat) and \`inline code\`, long enough to wrap across a line or two of the bubble.`,
    `| Name | Value | Note |\n|---|---|---|\n| alpha ${i} | ${i} | first |\n| beta ${i} | ${i * 2} | second |`,
    "```ts\nconst value = " + i + ";\nconsole.log(`part ${value}`, value * 2);\n```",
    `- first point of part ${i}\n- second point, with _emphasis_`,
    "",
  ].join("\n\n");
}

/** Mixed Markdown of at most `chars` characters, nearly as many: its text and its sections (each one table and one code block). */
export function mixedReply(chars: number): { text: string; sections: number } {
  const sections: string[] = [];
  let length = 0;
  for (let next = mixedSection(1); length + next.length <= chars; next = mixedSection(sections.length + 1)) {
    sections.push(next);
    length += next.length;
  }
  return { text: sections.join(""), sections: sections.length };
}

/** The code of the last section's block, as its copy button copies it. */
export const lastCode = (sections: number) =>
  "const value = " + sections + ";\nconsole.log(`part ${value}`, value * 2);\n";
