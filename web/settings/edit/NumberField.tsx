// A number input that keeps the user's own text while it has the focus. Each change stores the
// value taken from that text; the field shows the stored value again only once it is left, so
// an emptied or half-typed number ("-", "1e") is never replaced under the cursor.
import { useState } from "react";

export interface NumberFieldProps {
  /** The stored value; nothing is shown for a value that is missing or not a number. */
  value: number | null | undefined;
  min: number;
  max: number;
  /** The field's number: not a number while it is empty or holds no valid number. */
  onValue: (typed: number) => void;
}

function shown(value: number | null | undefined): string {
  return typeof value === "number" && Number.isFinite(value) ? String(value) : "";
}

export function NumberField({ value, min, max, onValue }: NumberFieldProps) {
  // The text as the browser reports it while the user edits; null while the field is not edited.
  const [typed, setTyped] = useState<string | null>(null);
  return (
    <input
      type="number"
      min={min}
      max={max}
      value={typed ?? shown(value)}
      onChange={(e) => {
        setTyped(e.currentTarget.value);
        onValue(e.currentTarget.valueAsNumber);
      }}
      onBlur={() => setTyped(null)}
    />
  );
}
