// The settings page; a failure while drawing it shows the error screen instead.
import { ErrorBoundary } from "../shared/frame/ErrorBoundary";
import { SettingsPage } from "./page/SettingsPage";

export function Settings() {
  return (
    <ErrorBoundary>
      <SettingsPage />
    </ErrorBoundary>
  );
}
