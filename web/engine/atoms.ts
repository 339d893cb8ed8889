// Small shared values that are not persisted. Every use of jotai goes through this module.
import { atom, getDefaultStore, useAtom, useAtomValue, useSetAtom } from "jotai";
import { whenStoresReset } from "./store-resets";

/** The store the atoms live in, for code outside components. */
export const atomStore = getDefaultStore();

function resettableAtom<T>(initial: T) {
  const value = atom(initial);
  whenStoresReset(() => atomStore.set(value, initial));
  return value;
}

/** True shows the export dialog. */
export const isExportingAtom = resettableAtom(false);

/** Text of the chat input. */
export const userInputAtom = resettableAtom("");

/** True while a reply submitted from the keyboard is running. */
export const isSubmittingAtom = resettableAtom(false);

export { useAtom, useAtomValue, useSetAtom };
