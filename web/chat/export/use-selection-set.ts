import { useCallback, useState } from "react";

export type SelectionMutator = (selection: Set<string>) => void;

/** The mutator edits a copy, which then becomes the selection. */
export function useSelectionSet() {
  const [selection, setSelection] = useState<ReadonlySet<string>>(() => new Set());
  const updateSelection = useCallback((mutate: SelectionMutator) => {
    setSelection((prev) => {
      const next = new Set(prev);
      mutate(next);
      return next;
    });
  }, []);
  return { selection, updateSelection };
}
