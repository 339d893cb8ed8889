export const LOGO_FILE: string;
export const WEB_ICONS: Record<string, number>;
export function readLogoPath(file?: string): string;
export function flattenPath(d: string): Array<Array<[number, number]>>;
export function rasterise(polys: Array<Array<[number, number]>>, size: number): Float64Array;
export function encodePng(cover: Float64Array, size: number): Buffer;
export function renderIcons(sizes: Record<string, number>, d?: string): Record<string, Buffer>;
