export const webDir: string;
export const backendDir: string;
export const E2E_BACKEND_PORT: number;
export const E2E_PREVIEW_PORT: number;
export const E2E_BACKEND_URL: string;
export const E2E_PAGE_ORIGIN: string;
export const WEBKIT_BACKEND_PORT: number;
export function localBackendEnv(): Record<string, string>;
export function webBuildEnv(backendUrl: string, backendEnv: Record<string, string>): Record<string, string>;
