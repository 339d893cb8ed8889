// "Create constants": the double-quoted strings of a code text become named constants.

function nameFromLetters(s: string): string {
  let name = "";
  let gap = false;
  for (const ch of s) {
    if (/[A-Za-z]/.test(ch)) {
      if (gap) name += "_";
      name += ch.toUpperCase();
      gap = false;
    } else {
      gap = true;
    }
  }
  return name;
}

class ConstantNames {
  private readonly byString = new Map<string, string>();
  private readonly taken = new Set<string>();
  // The next suffix to try for each name that is taken, so many clashes stay cheap.
  private readonly nextSuffix = new Map<string, number>();
  private letterless = 0;

  /** The same string keeps its name; two different strings never share one. */
  nameOf(s: string): string {
    const known = this.byString.get(s);
    if (known) return known;
    let name = nameFromLetters(s);
    if (!name) {
      do name = `VAR_${++this.letterless}`;
      while (this.taken.has(name));
    } else if (this.taken.has(name)) {
      const base = name;
      let n = this.nextSuffix.get(base) ?? 2;
      while (this.taken.has(`${base}_${n}`)) n++;
      name = `${base}_${n}`;
      this.nextSuffix.set(base, n + 1);
    }
    this.taken.add(name);
    this.byString.set(s, name);
    return name;
  }
}

export function createConstants(text: string): string {
  const names = new ConstantNames();
  const declarations: string[] = [];
  const code: string[] = [];
  let inside = false;
  let collected: string[] = [];
  for (const ch of text) {
    if (ch !== '"') {
      (inside ? collected : code).push(ch);
      continue;
    }
    if (!inside) {
      inside = true;
      continue;
    }
    inside = false;
    const s = collected.join("");
    collected = [];
    if (Array.from(s).length < 2 || s.startsWith("$")) {
      code.push(`"${s}"`);
      continue;
    }
    const name = names.nameOf(s);
    declarations.push(`${name} = "${s}"\n`);
    code.push(name);
  }
  // A quote that is never closed stays as it was, with the text after it.
  if (inside) code.push('"' + collected.join(""));
  return declarations.join("") + code.join("");
}
