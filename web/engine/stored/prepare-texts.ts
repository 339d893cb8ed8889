import { listedText } from "./document-text";

// The first write after a load would serialise every stored record at once (a large document
// blocks the page for a long moment); working out their texts in idle moments after the load
// leaves that write only what changed since.
export function prepareTexts(state: Record<string, unknown>): void {
  const records = Object.values(state).flatMap((value) =>
    Array.isArray(value) ? value.filter((item): item is object => typeof item === "object" && item !== null) : [],
  );
  let next = 0;
  const step = (timeLeft: () => number) => {
    while (next < records.length && timeLeft() > 1) listedText(records[next++]);
    if (next < records.length) schedule();
  };
  const schedule = () => {
    if (typeof requestIdleCallback === "function")
      requestIdleCallback((deadline) => step(() => deadline.timeRemaining()));
    else {
      setTimeout(() => {
        const until = performance.now() + 8;
        step(() => until - performance.now());
      }, 50);
    }
  };
  if (records.length > 0) schedule();
}
