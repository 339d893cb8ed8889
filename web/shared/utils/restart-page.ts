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
