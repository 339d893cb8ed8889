/** Starts the page again from its stored documents. */
export function restartPage(): void {
  window.location.reload();
}
