// Loading overlay until the first sign-in check, then the palette and the sign-in page or the main layout.
import { LoadingOverlay } from "@mantine/core";
import { useEffect } from "react";
import { Route, Routes, useLocation } from "react-router";
import { AuthPage } from "../accounts/AuthPage";
import { useAuth } from "../accounts/use-auth";
import { useConfigStore } from "../engine/stores/config-store";
import { CommandPalette } from "../modes/CommandPalette";
import { loadClientConfig } from "../shared/config/client-config";
import { loadWebFont } from "../shared/config/web-font";
import { LayoutSlot, PagePath } from "../shared/constants";
import { HomePage } from "./frame/HomePage";
import { LayoutStyles as styles } from "../shared/frame/layout-styles";
import { Sidebar } from "./frame/Sidebar";
import { StorageNotice } from "./frame/StorageNotice";
import { currentLanguage } from "../shared/locales/language";
import { ChatPage, DebugPage, ModesRoute, SettingsPage } from "./pages";
import { classes } from "../shared/utils/css";
import { useScreenFlags } from "../shared/utils/screen";
import { SidebarRail, useSidebarOverlay } from "./frame/sidebar-overlay";

function AppRoutes() {
  return (
    <Routes>
      <Route path={PagePath.Home} element={<HomePage />} />
      <Route path={PagePath.Modes} element={<ModesRoute />} />
      <Route path={PagePath.Chat} element={<ChatPage />} />
      <Route path={PagePath.Debug} element={<DebugPage />} />
      <Route path={PagePath.Settings} element={<SettingsPage />} />
    </Routes>
  );
}

export function Screen() {
  const tightBorder = useConfigStore((s) => s.tightBorder);
  const { pathname } = useLocation();
  const { isLoggedIn, isLoading } = useAuth();
  const { isApp } = loadClientConfig();
  const { mobile, desktop } = useScreenFlags();
  const tight = isApp || (tightBorder && !mobile);
  // At 600 px and less the stylesheet lays the sidebar over the page.
  const overlay = useSidebarOverlay(!desktop);
  const isAuth = pathname === PagePath.Auth;
  const isHome = pathname === PagePath.Home;

  useEffect(() => loadWebFont(), []);

  useEffect(() => {
    console.log("🔍 Screen component state:", {
      pathname,
      isAuth,
      isLoggedIn,
      isLoading,
      isHome,
      shouldTightBorder: tight,
      renderingPath: isAuth ? "AUTH_PAGE" : "MAIN_ROUTES",
    });
  }, [pathname, isAuth, isLoggedIn, isLoading, isHome, tight]);

  if (isLoading) {
    return (
      <div className={classes(styles.container, tight && styles["tight-container"])}>
        <div
          className={styles["window-content"]}
          id={LayoutSlot.AppBody}
          style={{ width: "100%", position: "relative" }}
        >
          <LoadingOverlay visible />
        </div>
      </div>
    );
  }

  return (
    <div
      className={classes(
        styles.container,
        tight && styles["tight-container"],
        currentLanguage() === "ar" && styles["rtl-screen"],
      )}
    >
      <CommandPalette />
      {isAuth ? (
        <div className={styles["window-content"]} id={LayoutSlot.AppBody} style={{ width: "100%" }}>
          <StorageNotice />
          <div className={styles["window-page"]}>
            <AuthPage />
          </div>
        </div>
      ) : (
        <>
          {isLoggedIn && !desktop && <SidebarRail {...overlay} />}
          {isLoggedIn && <Sidebar className={overlay.open ? styles["sidebar-show"] : ""} overlay={overlay.open} />}
          <div
            className={styles["window-content"]}
            id={LayoutSlot.AppBody}
            style={isLoggedIn ? undefined : { width: "100%" }}
          >
            <StorageNotice />
            <div className={styles["window-page"]}>
              <AppRoutes />
            </div>
          </div>
        </>
      )}
    </div>
  );
}
