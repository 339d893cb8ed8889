// The settings ("app-config"), with the migration of documents written by other versions.
import { PersistKey, SidebarSize } from "../../shared/constants";
import { makePersistedStore } from "../stored/persist";
import { isRecord, repairMembers } from "../stored/repair";
import { appConfigShape } from "./stored-shapes";
import { SendKey, Theme, type AIModelSettings, type AppConfig, type ModelInfo } from "../records";

const pageLoadTime = Date.now();

export const defaultAppConfig: AppConfig = {
  lastUpdate: pageLoadTime,
  inputHandler: null,
  submitKey: SendKey.Enter,
  avatar: null,
  fontSize: 14,
  theme: Theme.Light,
  tightBorder: true,
  sendPreviewBubble: false,
  enableAutoGenerateTitle: true,
  sidebarWidth: SidebarSize.Default,
  disablePromptHint: false,
  showAvatar: false,
  hideBuiltinModes: false,
  customModels: "",
  models: [],
  AIModelSettings: { historyMessageCount: 4, sendMemory: true },
};

export const CONFIG_VERSION = 3.9;

function present(value: unknown): boolean {
  return value !== null && value !== undefined;
}

/** Keeps only the two global settings a stored document of another version may carry. */
export function migrateAppConfig(stored: unknown): AppConfig {
  const state: Record<string, unknown> = isRecord(stored) ? stored : {};
  const settings = (isRecord(state.AIModelSettings) ? state.AIModelSettings : {}) as AIModelSettings;
  return {
    ...(state as unknown as AppConfig),
    AIModelSettings: {
      historyMessageCount: present(settings.historyMessageCount) ? settings.historyMessageCount : 4,
      sendMemory: present(settings.sendMemory) ? settings.sendMemory : true,
    },
    models: present(state.models) ? (state.models as ModelInfo[]) : [],
  };
}

export interface ConfigActions {
  reset: () => void;
  mergeModels: (list?: ModelInfo[] | null) => void;
  allModels: () => ModelInfo[];
}

export const useConfigStore = makePersistedStore<AppConfig, ConfigActions>(
  { ...defaultAppConfig },
  (set, get) => ({
    reset: () => set({ ...defaultAppConfig }),
    mergeModels: (list) => {
      if (!list || list.length === 0) return;
      const byName = new Map<string, ModelInfo>();
      for (const model of get().models) byName.set(model.name, model);
      for (const model of list) byName.set(model.name, { ...model, available: true });
      set({ models: [...byName.values()] });
    },
    allModels: () => {
      const custom = get()
        .customModels.split(",")
        .filter((name) => name.length > 0)
        .map((name) => ({ name, available: true }));
      return [...get().models, ...custom];
    },
  }),
  {
    name: PersistKey.Config,
    version: CONFIG_VERSION,
    migrate: (stored) => migrateAppConfig(stored),
    repair: (state) => repairMembers(state, appConfigShape),
  },
);

export type ConfigStore = ReturnType<typeof useConfigStore.getState>;
