/// <reference types="vite/client" />

interface ImportMetaEnv {
  readonly VITE_SUPABASE_URL?: string;
  readonly VITE_SUPABASE_ANON_KEY?: string;
  readonly VITE_CHAT_ENDPOINT?: string;
  readonly VITE_RUNTIME_ENV?: string;
  readonly VITE_BUILD_MODE?: string;
  readonly VITE_FONT_BASE?: string;
  readonly VITE_ROOT_EMAILS?: string;
  readonly VITE_IMAGE_GEN_BASE?: string;
  readonly VITE_CALENDAR_BASE?: string;
  readonly VITE_FEED_BASE?: string;
  readonly VITE_REDIRECT_BASE?: string;
  readonly VITE_EMOJI_BASE?: string;
  readonly VITE_BROWSER_TEST_HOOKS?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
