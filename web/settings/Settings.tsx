// The settings page is not built yet.
export function Settings() {
  return null;
}
