// Names and values shared by every part of the page: routes, storage keys, file names, layout sizes.

export const PagePath = {
  Home: "/",
  Chat: "/chat",
  Settings: "/settings",
  Modes: "/modes",
  Auth: "/auth",
  Debug: "/debug",
} as const;
export type PagePath = (typeof PagePath)[keyof typeof PagePath];

export const PersistKey = {
  Chat: "chat-store",
  Access: "access-control",
  Config: "app-config",
  Mode: "mode-store",
  Prompt: "prompt-store",
  Update: "chat-update",
} as const;
export type PersistKey = (typeof PersistKey)[keyof typeof PersistKey];

export const DataFile = {
  Modes: "modes.json",
  Prompts: "prompts.json",
} as const;
export type DataFile = (typeof DataFile)[keyof typeof DataFile];

export const LayoutSlot = {
  AppBody: "app-body",
} as const;
export type LayoutSlot = (typeof LayoutSlot)[keyof typeof LayoutSlot];

// Sidebar widths in pixels.
export const SidebarSize = {
  Default: 300,
  Max: 500,
  NarrowBelow: 230,
  Narrow: 100,
} as const;
export type SidebarSize = (typeof SidebarSize)[keyof typeof SidebarSize];

export const ProductName = "Tallowmere";

// Local-storage key the chat input reads its draft from.
export const LAST_INPUT_KEY = "last-input";

// Class of the message elements the share renderer produces.
export const EXPORT_MARKDOWN_CLASS = "export-markdown";
