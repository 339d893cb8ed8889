export const LOGO_FILE: string;
export const WEB_ICONS: Record<string, number>;
export function readLogoPath(file?: string): string;
export function renderIcons(sizes: Record<string, number>, d?: string): Record<string, Buffer>;
export function encodeIco(images: Array<{ size: number; png: Buffer }>): Buffer;
export function renderShellIcons(d?: string): { files: Record<string, Buffer>; pixels16: Buffer };
