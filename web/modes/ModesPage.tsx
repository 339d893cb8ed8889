// The modes page is not built yet.
export function ModesPage() {
  return null;
}
