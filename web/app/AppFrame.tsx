import { BrowserRouter } from "react-router";
import { ErrorBoundary } from "./frame/ErrorBoundary";
import { useDocumentLanguage, useModelMerge, useThemeClass } from "./frame/frame-effects";
import { StorageNotice } from "./frame/StorageNotice";
import { Screen } from "./Screen";

export function AppFrame() {
  useModelMerge();
  useDocumentLanguage();
  useThemeClass();
  return (
    <>
      {/* Outside the boundary: it stays also over the error screen. */}
      <StorageNotice />
      <ErrorBoundary>
        <BrowserRouter>
          <Screen />
        </BrowserRouter>
      </ErrorBoundary>
    </>
  );
}
