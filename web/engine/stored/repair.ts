// Repair of stored documents: each member is checked against the type the page's code relies on,
// and what does not fit is dropped (or replaced by its default) instead of the whole document.

/** A JSON object: what a stored document, state or record must be. */
export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** Marks a value that does not fit and has no default: its holder drops it. */
export const DROP: unique symbol = Symbol("drop");

/** Counts what a repair had to change, so the caller knows to keep the original text. */
export class Damage {
  /** The values that were dropped or replaced, as they were stored. */
  readonly rejected: unknown[] = [];
  note(value: unknown): typeof DROP {
    this.rejected.push(value);
    return DROP;
  }
}

export type Repairer<T> = (value: unknown, damage: Damage) => T | typeof DROP;

const check =
  <T>(test: (value: unknown) => boolean): Repairer<T> =>
  (value, damage) =>
    test(value) ? (value as T) : damage.note(value);

export const text = check<string>((v) => typeof v === "string");
export const bool = check<boolean>((v) => typeof v === "boolean");
export const num = check<number>((v) => typeof v === "number" && Number.isFinite(v));
export const int = check<number>((v) => Number.isInteger(v));
export const anyRecord = check<Record<string, unknown>>(isRecord);
export const anything: Repairer<unknown> = (value) => value;

/**
 * A number within [min, max], whole when `whole` is set: one outside is brought to the nearer
 * bound (and rounded), as the control that edits it would have done.
 */
export function within(min: number, max: number, whole = false): Repairer<number> {
  return (value, damage) => {
    if (typeof value !== "number" || !Number.isFinite(value)) return damage.note(value);
    const fitted = Math.min(max, Math.max(min, whole ? Math.round(value) : value));
    if (fitted === value) return value;
    damage.note(value);
    return fitted;
  };
}

export function oneOf<T extends string>(values: readonly T[]): Repairer<T> {
  return check<T>((v) => typeof v === "string" && (values as readonly string[]).includes(v));
}

export function nullOr<T>(inner: Repairer<T>): Repairer<T | null> {
  return (value, damage) => (value === null ? null : inner(value, damage));
}

/** A value that does not fit is replaced by the fallback (made afresh each time). */
export function orDefault<T>(inner: Repairer<T>, fallback: () => T): Repairer<T> {
  return (value, damage) => {
    const out = inner(value, damage);
    return out === DROP ? fallback() : out;
  };
}

/** A list whose items that do not fit are dropped one by one; the list itself must be a list. */
export function listOf<T>(item: Repairer<T>): Repairer<T[]> {
  return (value, damage) => {
    if (!Array.isArray(value)) return damage.note(value);
    let kept: T[] | null = null;
    value.forEach((entry, i) => {
      const out = item(entry, damage);
      if (out !== DROP && out === entry && kept === null) return;
      kept ??= value.slice(0, i) as T[];
      if (out !== DROP) kept.push(out);
    });
    return kept ?? (value as T[]);
  };
}

/**
 * A map (a record keyed by id) whose entries that do not fit are dropped one by one; the entry's
 * repairer is also given its key. An unchanged map is returned as the same object.
 */
export function mapOf<T>(
  entry: (value: unknown, damage: Damage, key: string) => T | typeof DROP,
): Repairer<Record<string, T>> {
  return (value, damage) => {
    if (!isRecord(value)) return damage.note(value);
    const keys = Object.keys(value);
    let kept: [string, T][] | null = null;
    keys.forEach((key, i) => {
      const out = entry(value[key], damage, key);
      if (out !== DROP && out === value[key] && kept === null) return;
      kept ??= keys.slice(0, i).map((k) => [k, value[k] as T]);
      if (out !== DROP) kept.push([key, out]);
    });
    // fromEntries makes own members, so a key such as "__proto__" stays an ordinary key.
    return kept ? Object.fromEntries(kept) : (value as Record<string, T>);
  };
}

export type Shape = Record<string, Repairer<unknown>>;

/**
 * A record whose members are checked by the shape. A required member that does not fit drops the
 * whole record; any other one is left out (or takes its default). Members the shape does not name
 * stay as they are. An unchanged record is returned as the same object.
 */
export function recordOf<T>(shape: Shape, required: readonly string[] = []): Repairer<T> {
  return (value, damage) => {
    if (!isRecord(value)) return damage.note(value);
    let out: Record<string, unknown> | null = null;
    for (const [key, repair] of Object.entries(shape)) {
      if (!(key in value) || value[key] === undefined) {
        if (required.includes(key)) return damage.note(value);
        continue;
      }
      const fixed = repair(value[key], damage);
      if (fixed === value[key]) continue;
      if (fixed === DROP && required.includes(key)) return damage.note(value);
      out ??= { ...value };
      if (fixed === DROP) delete out[key];
      else out[key] = fixed;
    }
    return (out ?? value) as T;
  };
}

/** Repairs a stored state member by member; a top-level member that does not fit is left out. */
export interface Repaired {
  state: Record<string, unknown>;
  /** What was dropped or replaced; empty when the state was sound. */
  rejected: unknown[];
}

/** Repairs a stored state member by member; a top-level member that does not fit is left out. */
export function repairMembers(state: Record<string, unknown>, shape: Shape): Repaired {
  const damage = new Damage();
  const out = recordOf<Record<string, unknown>>(shape)(state, damage);
  return { state: out === DROP ? {} : out, rejected: damage.rejected };
}
