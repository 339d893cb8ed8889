// API key and AI endpoint ("access-control"). No screen edits them; the client reads only the key.
import { getChatEndpoint } from "../../shared/config/build-settings";
import { PersistKey } from "../../shared/constants";
import { makePersistedStore } from "../stored/persist";
import { repairMembers } from "../stored/repair";
import { accessControlShape } from "./stored-shapes";
import type { AccessControl } from "../records";

export interface AccessControlActions {
  updateToken: (token: string) => void;
  updateAIServiceUrl: (url: string) => void;
  isAuthorized: () => boolean;
}

export const useAccessControlStore = makePersistedStore<AccessControl, AccessControlActions>(
  { APIToken: "", aiServiceUrl: getChatEndpoint() },
  (set) => ({
    updateToken: (token) => set({ APIToken: token.trim() }),
    updateAIServiceUrl: (url) => set({ aiServiceUrl: url.trim() }),
    isAuthorized: () => false,
  }),
  { name: PersistKey.Access, version: 1, repair: (state) => repairMembers(state, accessControlShape) },
);

export type AccessControlStore = ReturnType<typeof useAccessControlStore.getState>;
