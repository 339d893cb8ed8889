import { BrowserRouter } from "react-router";
import { ErrorBoundary, ErrorFallbackContext } from "../shared/frame/ErrorBoundary";
import { ErrorScreen } from "./frame/ErrorScreen";
import { useDocumentLanguage, useModelMerge, useThemeClass } from "./frame/frame-effects";
import { Screen } from "./Screen";

export function AppFrame() {
  useModelMerge();
  useDocumentLanguage();
  useThemeClass();
  return (
    <>
      <ErrorFallbackContext value={ErrorScreen}>
        <ErrorBoundary fallback={ErrorScreen}>
          <BrowserRouter>
            <Screen />
          </BrowserRouter>
        </ErrorBoundary>
      </ErrorFallbackContext>
    </>
  );
}
