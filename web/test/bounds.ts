// How long the unit tests may wait. Tests wait for the state they need, never for a time; this
// bound only ends a test that would otherwise hang, so it is generous enough for a machine under
// heavy load. One setting for the whole suite.
export const TEST_BOUND_MS = 180_000;

/** A wait for a state inside a test ends first, so its failure says what it was waiting for. */
export const WAIT_BOUND_MS = TEST_BOUND_MS / 2;
