import { useEffect, useState, type ReactNode } from "react";

/** Draws the fallback on the first render and the children from the first effect on. */
export function ClientOnly({ fallback = null, children }: { fallback?: ReactNode; children: ReactNode }) {
  const [mounted, setMounted] = useState(false);
  // Switching after the first commit is the point of this component.
  // eslint-disable-next-line react-hooks/set-state-in-effect
  useEffect(() => setMounted(true), []);
  return <>{mounted ? children : fallback}</>;
}
