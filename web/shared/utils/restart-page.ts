// Whoever holds unwritten state (the stored documents' write pace) asks to be flushed first.
const beforeRestart: Array<() => void> = [];

/** Runs the task whenever the page starts itself again, before it reloads. */
export function whenPageRestarts(task: () => void): void {
  beforeRestart.push(task);
}

/** Starts the page again from its stored documents, once what waits to be written is. */
export function restartPage(): void {
  for (const task of beforeRestart) task();
  location.reload();
}

// Work that a restart the page starts on its own waits for (a reply still coming in).
const holds: Array<() => Promise<void>> = [];

/** Lets a restart that no user asked for wait until `done` settles. */
export function holdRestart(done: () => Promise<void>): void {
  holds.push(done);
}

/** Restarts the page once nothing holds it: at a moment that costs the user nothing. */
export async function restartPageWhenSafe(): Promise<void> {
  await Promise.all(holds.map((done) => done().catch(() => undefined)));
  restartPage();
}
