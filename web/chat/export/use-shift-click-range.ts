// A click sets the start of a range; further clicks with Shift held set its end.
import { useCallback, useEffect, useRef, useState } from "react";

interface Range {
  start?: number;
  end?: number;
}

export function useShiftClickRange() {
  const [range, setRange] = useState<Range>({});
  const shiftHeld = useRef(false);

  useEffect(() => {
    const onDown = (e: KeyboardEvent) => {
      if (e.key === "Shift") shiftHeld.current = true;
    };
    const onUp = (e: KeyboardEvent) => {
      if (e.key !== "Shift") return;
      shiftHeld.current = false;
      setRange({});
    };
    window.addEventListener("keydown", onDown);
    window.addEventListener("keyup", onUp);
    return () => {
      window.removeEventListener("keydown", onDown);
      window.removeEventListener("keyup", onUp);
    };
  }, []);

  const onClickIndex = useCallback((p: number) => {
    const extend = shiftHeld.current;
    setRange((r) => (extend && r.start !== undefined ? { start: r.start, end: p } : { start: p }));
  }, []);

  return { onClickIndex, startIndex: range.start, endIndex: range.end };
}
