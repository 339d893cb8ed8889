/** The page's own address with the mode's id, as the share row copies it. */
export function modeShareLink(id: string, where: Pick<Location, "protocol" | "host"> = window.location): string {
  return `${where.protocol}//${where.host}/?mode=${id}`;
}
