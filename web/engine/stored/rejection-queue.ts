// What a store read but could not take, waiting to be put aside before its document is overwritten.
import { keepRejected, type Rejection } from "./set-aside";

export interface RejectionQueue {
  add(rejection: Rejection): void;
  /**
   * Puts the chosen rejections aside, oldest first: "none" when none was waiting, "kept" when all
   * were, "refused" when one did not fit (it and those after it keep waiting).
   */
  putAside(chosen: (rejection: Rejection) => boolean): "none" | "kept" | "refused";
  /** The first whole document waiting, unreadable, of another version or of the wrong shape. */
  firstWhole(): Extract<Rejection, { text: string }> | undefined;
}

export function rejectionQueue(key: string): RejectionQueue {
  let waiting: Rejection[] = [];
  return {
    add(rejection) {
      waiting = [...waiting, rejection];
    },
    putAside(chosen) {
      const pending = waiting.filter(chosen);
      if (pending.length === 0) return "none";
      for (const rejection of pending) {
        if (!keepRejected(key, rejection)) return "refused";
        waiting = waiting.filter((r) => r !== rejection);
      }
      return "kept";
    },
    firstWhole() {
      return waiting.find((r): r is Extract<Rejection, { text: string }> => r.reason !== "repaired");
    },
  };
}
