// The desktop shell ends each download of the page with this document event ("finished" or
// "failed"); a browser sends none and shows its downloads itself.
export const DOWNLOAD_EVENT = "tallowmere-download";
// The desktop shell sends this one when a download begins.
export const DOWNLOAD_START_EVENT = "tallowmere-download-start";
// The desktop window serves the page from a scheme of its own and reports its downloads.
const DESKTOP_PROTOCOL = "tallowmere:";
/** A download the desktop window has not begun within this time never will. */
export const DOWNLOAD_START_LIMIT_MS = 4_000;

/** How a download of the desktop window ended. */
export type DownloadEnd = "finished" | "failed";
type DownloadFollower = (end: DownloadEnd) => void;

const followers = new Set<DownloadFollower>();

/**
 * Tells the follower how each download of the desktop window ended: as the shell reports it, or
 * failed when it never began. Returns the way to stop.
 */
export function followDownloadEnds(follower: DownloadFollower): () => void {
  const report = (event: Event) => {
    const end = (event as CustomEvent<unknown>).detail;
    if (end === "finished" || end === "failed") follower(end);
  };
  followers.add(follower);
  document.addEventListener(DOWNLOAD_EVENT, report);
  return () => {
    followers.delete(follower);
    document.removeEventListener(DOWNLOAD_EVENT, report);
  };
}

// Downloads asked for whose beginning has not been heard, oldest first.
const unstarted: ReturnType<typeof setTimeout>[] = [];
let listening = false;

function heard(): void {
  const timer = unstarted.shift();
  if (timer !== undefined) clearTimeout(timer);
}

/**
 * After the page asks for a download: in the desktop window, one that has not begun within
 * `DOWNLOAD_START_LIMIT_MS` is reported as failed (the webview can drop a download before the
 * window hears of it). A browser shows its downloads itself.
 */
export function awaitDownloadStart(protocol = globalThis.location?.protocol): void {
  if (protocol !== DESKTOP_PROTOCOL) return;
  if (!listening) {
    listening = true;
    // Either event means the window heard of a download.
    document.addEventListener(DOWNLOAD_START_EVENT, heard);
    document.addEventListener(DOWNLOAD_EVENT, heard);
  }
  const timer = setTimeout(() => {
    unstarted.splice(unstarted.indexOf(timer), 1);
    console.error("[Download] the download never began");
    for (const follower of followers) follower("failed");
  }, DOWNLOAD_START_LIMIT_MS);
  unstarted.push(timer);
}
