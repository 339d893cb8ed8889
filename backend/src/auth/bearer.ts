// The token of an "Authorization: Bearer <token>" header, or null. One reading for every route.
export function bearerToken(header: string | undefined): string | null {
  const match = /^Bearer\s+(\S+)\s*$/i.exec(header ?? "");
  return match ? match[1] : null;
}
