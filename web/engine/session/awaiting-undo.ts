import type { Session } from "../records";

// Sessions deleted while their undo is still offered, by id. A reply or a summary that runs on
// keeps writing into the deleted copy, so an undo brings the session back as it is by then.
export const awaitingUndo = new Map<string, { session: Session }>();
