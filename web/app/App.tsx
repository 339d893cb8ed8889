// The root: "Loading..." for the first render, then the first session, the config meta and the frame.
import { DirectionProvider, MantineProvider } from "@mantine/core";
import { useEffect, useState } from "react";
import { Theme } from "../engine/records";
import { initFirstSession } from "../engine/session/session-lifecycle";
import { useConfigStore } from "../engine/stores/config-store";
import { AppFrame } from "./AppFrame";
import { loadClientConfig } from "../shared/config/client-config";

function writeConfigMeta() {
  if (document.head.querySelector('meta[name="config"]')) return;
  const meta = document.createElement("meta");
  meta.name = "config";
  meta.content = JSON.stringify(loadClientConfig());
  document.head.appendChild(meta);
}

export function App() {
  const [mounted, setMounted] = useState(false);
  const theme = useConfigStore((s) => s.theme);

  useEffect(() => {
    initFirstSession();
    writeConfigMeta();
    // The second render is the point: the first paint is "Loading..." only.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    setMounted(true);
  }, []);

  if (!mounted) {
    return (
      <div style={{ display: "flex", alignItems: "center", justifyContent: "center", height: "100vh", width: "100%" }}>
        Loading...
      </div>
    );
  }
  return (
    // The library's menus and popovers follow the html element's dir, which the frame sets.
    <DirectionProvider>
      {/* The library's own controls take the page's theme; "auto" follows the system as the page does. */}
      <MantineProvider defaultColorScheme="auto" forceColorScheme={theme === Theme.Auto ? undefined : theme}>
        <AppFrame />
      </MantineProvider>
    </DirectionProvider>
  );
}
