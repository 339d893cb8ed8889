// Mermaid and its diagram types are large: they load in their own chunk, once, on the first diagram.
import type { Mermaid } from "mermaid";

let loading: Promise<Mermaid> | undefined;

export function loadMermaid(): Promise<Mermaid> {
  loading ??= import("mermaid").then((m) => m.default);
  return loading;
}
