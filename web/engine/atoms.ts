// Small shared values that are not persisted. Every use of jotai goes through this module.
import { atom, getDefaultStore, useAtom, useAtomValue, useSetAtom } from "jotai";

/** True shows the export dialog. */
export const isExportingAtom = atom(false);

/** Text of the chat input. */
export const userInputAtom = atom("");

/** True while a reply submitted from the keyboard is running. */
export const isSubmittingAtom = atom(false);

/** The store the atoms live in, for code outside components. */
export const atomStore = getDefaultStore();

export { useAtom, useAtomValue, useSetAtom };
