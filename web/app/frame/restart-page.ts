import { flushPendingWrites } from "../../engine/write-pace";

/** Starts the page again from its stored documents, once what waits to be written is. */
export function restartPage(): void {
  flushPendingWrites();
  window.location.reload();
}
