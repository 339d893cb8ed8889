import { BrowserRouter } from "react-router";
import { ErrorBoundary } from "./frame/ErrorBoundary";
import { useDocumentLanguage, useModelMerge, useThemeClass } from "./frame/frame-effects";
import { Screen } from "./Screen";

export function AppFrame() {
  useModelMerge();
  useDocumentLanguage();
  useThemeClass();
  return (
    <>
      <ErrorBoundary>
        <BrowserRouter>
          <Screen />
        </BrowserRouter>
      </ErrorBoundary>
    </>
  );
}
