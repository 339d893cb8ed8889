export const webDir: string;
export const backendDir: string;
export function localBackendEnv(): Record<string, string>;
export function webBuildEnv(backendUrl: string, backendEnv: Record<string, string>): Record<string, string>;
