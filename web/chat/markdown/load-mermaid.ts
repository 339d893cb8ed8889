// Mermaid and its diagram types are large: they load in their own chunk, once, on the first diagram.
import type { Mermaid } from "mermaid";

let loading: Promise<Mermaid> | undefined;

export function loadMermaid(): Promise<Mermaid> {
  // Mermaid's node tooltips call `selection.transition`, which d3-transition adds to d3's selections
  // when it runs; the d3 bundle declares itself free of side effects, so the build drops that unless
  // it is loaded here by name.
  loading ??= Promise.all([import("mermaid"), import("d3-transition")]).then(([m]) => m.default);
  return loading;
}
