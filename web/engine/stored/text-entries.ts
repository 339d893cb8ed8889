// Plain text entries of local storage that are no persisted store (the sign-in session, its token
// cache, the member record). A write that storage refuses (full, or blocked) is kept in memory
// instead, read back from there while the page runs, and shown as unsaved like any document, so
// signing in still works and the page says what will not be kept.
import { loggingStorage } from "./local-storage";
import { reportWrite } from "./storage-health";

const inMemory = new Map<string, string>();

function write(key: string, text: string): void {
  if (loggingStorage.setItem(key, text)) {
    inMemory.delete(key);
    reportWrite(key, true, () => {});
    return;
  }
  inMemory.set(key, text);
  reportWrite(key, false, () => {
    const held = inMemory.get(key);
    if (held !== undefined) write(key, held);
  });
}

export const textEntries = {
  getItem(key: string): string | null {
    const held = inMemory.get(key);
    return held !== undefined ? held : loggingStorage.getItem(key);
  },
  setItem(key: string, text: string): void {
    write(key, text);
  },
  removeItem(key: string): void {
    inMemory.delete(key);
    loggingStorage.removeItem(key);
    reportWrite(key, true, () => {});
  },
};
