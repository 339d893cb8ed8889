// Usage figures ("chat-update"), refreshed from the AI service at most once a minute.
import { PersistKey } from "../../shared/constants";
import { makePersistedStore } from "../stored/persist";
import { repairMembers } from "../stored/repair";
import { usageShape } from "./stored-shapes";
import type { UsageInfo } from "../records";
import { serviceClient } from "../service/client";

export const USAGE_REFRESH_MS = 60_000;

export interface UsageActions {
  updateUsage: (force?: boolean) => Promise<void>;
}

export const useUsageStore = makePersistedStore<UsageInfo, UsageActions>(
  { used: 0, subscription: 0, lastUpdateUsage: 0 },
  (set, get) => ({
    updateUsage: async (force = false) => {
      const now = Date.now();
      if (!force && now - get().lastUpdateUsage < USAGE_REFRESH_MS) return;
      set({ lastUpdateUsage: now });
      try {
        const usage = await serviceClient.llm.usage();
        if (usage) set({ used: usage.used, subscription: usage.total });
      } catch (error) {
        console.error(error instanceof Error ? error.message : String(error));
      }
    },
  }),
  { name: PersistKey.Update, version: 1, repair: (state) => repairMembers(state, usageShape) },
);

export type UsageStore = ReturnType<typeof useUsageStore.getState>;
