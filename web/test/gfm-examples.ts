// Examples of the GitHub extensions to CommonMark (tables, task lists, strikethrough, literal
// addresses with and without their protocol, footnotes), each with the HTML that GitHub's rules give it. Written here, one or a
// few per rule that the view relies on.

export interface MarkdownExample {
  number: number;
  section: string;
  markdown: string;
  html: string;
}

const examples: Omit<MarkdownExample, "number">[] = [
  {
    section: "Tables",
    markdown: "| a | b |\n| --- | --- |\n| 1 | 2 |\n",
    html: "<table>\n<thead>\n<tr>\n<th>a</th>\n<th>b</th>\n</tr>\n</thead>\n<tbody>\n<tr>\n<td>1</td>\n<td>2</td>\n</tr>\n</tbody>\n</table>\n",
  },
  {
    section: "Tables",
    markdown: "| left | centre | right |\n|:--|:-:|--:|\n| x | y | z |\n",
    html: '<table>\n<thead>\n<tr>\n<th align="left">left</th>\n<th align="center">centre</th>\n<th align="right">right</th>\n</tr>\n</thead>\n<tbody>\n<tr>\n<td align="left">x</td>\n<td align="center">y</td>\n<td align="right">z</td>\n</tr>\n</tbody>\n</table>\n',
  },
  {
    section: "Tables",
    markdown: "| code | pipe |\n| --- | --- |\n| `a\\|b` | **c \\| d** |\n",
    html: "<table>\n<thead>\n<tr>\n<th>code</th>\n<th>pipe</th>\n</tr>\n</thead>\n<tbody>\n<tr>\n<td><code>a|b</code></td>\n<td><strong>c | d</strong></td>\n</tr>\n</tbody>\n</table>\n",
  },
  {
    section: "Tables",
    markdown: "| a | b |\n| --- | --- |\n| only one |\n| 1 | 2 | 3 |\n",
    html: "<table>\n<thead>\n<tr>\n<th>a</th>\n<th>b</th>\n</tr>\n</thead>\n<tbody>\n<tr>\n<td>only one</td>\n<td></td>\n</tr>\n<tr>\n<td>1</td>\n<td>2</td>\n</tr>\n</tbody>\n</table>\n",
  },
  {
    section: "Tables",
    markdown: "| head |\n| --- |\n| row |\n> a quote ends it\n",
    html: "<table>\n<thead>\n<tr>\n<th>head</th>\n</tr>\n</thead>\n<tbody>\n<tr>\n<td>row</td>\n</tr>\n</tbody>\n</table>\n<blockquote>\n<p>a quote ends it</p>\n</blockquote>\n",
  },
  {
    section: "Tables",
    markdown: "| a | b |\n| --- |\n| 1 | 2 |\n",
    html: "<p>| a | b |\n| --- |\n| 1 | 2 |</p>\n",
  },
  {
    section: "Tables",
    markdown: "| only a head |\n| --- |\n",
    html: "<table>\n<thead>\n<tr>\n<th>only a head</th>\n</tr>\n</thead>\n</table>\n",
  },
  {
    section: "Task list items",
    markdown: "- [ ] to do\n- [x] done\n",
    html: '<ul>\n<li><input disabled="" type="checkbox"> to do</li>\n<li><input checked="" disabled="" type="checkbox"> done</li>\n</ul>\n',
  },
  {
    section: "Task list items",
    markdown: "1. [X] numbered and done\n2. [ ] numbered\n",
    html: '<ol>\n<li><input checked="" disabled="" type="checkbox"> numbered and done</li>\n<li><input disabled="" type="checkbox"> numbered</li>\n</ol>\n',
  },
  {
    section: "Strikethrough",
    markdown: "~~gone~~ and ~kept~ here\n",
    html: "<p><del>gone</del> and <del>kept</del> here</p>\n",
  },
  {
    section: "Strikethrough",
    markdown: "~~across\n\nparagraphs~~\n",
    html: "<p>~~across</p>\n<p>paragraphs~~</p>\n",
  },
  {
    section: "Strikethrough",
    markdown: "A ~~~triple~~~ run of tildes strikes nothing\n",
    html: "<p>A ~~~triple~~~ run of tildes strikes nothing</p>\n",
  },
  {
    section: "Autolinks",
    markdown: "Visit www.example.org/path today.\n",
    html: '<p>Visit <a href="http://www.example.org/path">www.example.org/path</a> today.</p>\n',
  },
  {
    section: "Autolinks",
    markdown: "See https://example.org/a?b=c.\n",
    html: '<p>See <a href="https://example.org/a?b=c">https://example.org/a?b=c</a>.</p>\n',
  },
  {
    section: "Autolinks",
    markdown: "(www.example.org/a_(b))\n",
    html: '<p>(<a href="http://www.example.org/a_(b)">www.example.org/a_(b)</a>)</p>\n',
  },
  {
    section: "Autolinks",
    markdown: "Mail someone@example.org now\n",
    html: '<p>Mail <a href="mailto:someone@example.org">someone@example.org</a> now</p>\n',
  },
  {
    section: "Autolinks",
    markdown: "www.example.org&amp; then text\n",
    html: '<p><a href="http://www.example.org">www.example.org</a>&amp; then text</p>\n',
  },
  {
    section: "Autolinks",
    markdown: "`www.example.org` in code stays code\n",
    html: "<p><code>www.example.org</code> in code stays code</p>\n",
  },
  {
    section: "Autolinks",
    markdown:
      "mailto:foo@bar.baz\n\nmailto:a.b-c_d@a.b\n\nmailto:a.b-c_d@a.b.\n\nmailto:a.b-c_d@a.b/\n\nmailto:a.b-c_d@a.b-\n\nmailto:a.b-c_d@a.b_\n\nxmpp:foo@bar.baz\n\nxmpp:foo@bar.baz.\n",
    html:
      '<p><a href="mailto:foo@bar.baz">mailto:foo@bar.baz</a></p>\n' +
      '<p><a href="mailto:a.b-c_d@a.b">mailto:a.b-c_d@a.b</a></p>\n' +
      '<p><a href="mailto:a.b-c_d@a.b">mailto:a.b-c_d@a.b</a>.</p>\n' +
      '<p><a href="mailto:a.b-c_d@a.b">mailto:a.b-c_d@a.b</a>/</p>\n' +
      "<p>mailto:a.b-c_d@a.b-</p>\n" +
      "<p>mailto:a.b-c_d@a.b_</p>\n" +
      '<p><a href="xmpp:foo@bar.baz">xmpp:foo@bar.baz</a></p>\n' +
      '<p><a href="xmpp:foo@bar.baz">xmpp:foo@bar.baz</a>.</p>\n',
  },
  {
    section: "Autolinks",
    markdown: "xmpp:foo@bar.baz/txt\n\nxmpp:foo@bar.baz/txt@bin\n\nxmpp:foo@bar.baz/txt@bin.com\n",
    html:
      '<p><a href="xmpp:foo@bar.baz/txt">xmpp:foo@bar.baz/txt</a></p>\n' +
      '<p><a href="xmpp:foo@bar.baz/txt@bin">xmpp:foo@bar.baz/txt@bin</a></p>\n' +
      '<p><a href="xmpp:foo@bar.baz/txt@bin.com">xmpp:foo@bar.baz/txt@bin.com</a></p>\n',
  },
  {
    section: "Autolinks",
    markdown: "xmpp:foo@bar.baz/txt/bin\n",
    html: '<p><a href="xmpp:foo@bar.baz/txt">xmpp:foo@bar.baz/txt</a>/bin</p>\n',
  },
  {
    section: "Footnotes",
    markdown: "Said[^n].\n\n[^n]: The note.\n",
    html:
      '<p>Said<sup><a href="#user-content-fn-n" id="user-content-fnref-n" data-footnote-ref="" aria-describedby="footnote-label">1</a></sup>.</p>\n' +
      '<section data-footnotes="" class="footnotes"><h2 class="sr-only" id="footnote-label">Footnotes</h2>\n<ol>\n' +
      '<li id="user-content-fn-n">\n<p>The note. <a href="#user-content-fnref-n" data-footnote-backref="" aria-label="Back to reference 1" class="data-footnote-backref">↩</a></p>\n</li>\n' +
      "</ol>\n</section>\n",
  },
  {
    section: "Footnotes",
    markdown: "No note here[^missing].\n",
    html: "<p>No note here[^missing].</p>\n",
  },
];

export const gfmExamples: MarkdownExample[] = examples.map((e, i) => ({ ...e, number: i + 1 }));
