// The command palette is not built yet; it renders nothing.
export function CommandPalette() {
  return null;
}
