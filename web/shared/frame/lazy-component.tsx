// A component whose module loads on its first render; every instance shares that one load.
import { lazy, Suspense, useState, type ComponentType, type FunctionComponent } from "react";
import { loadOrUpdate } from "../utils/new-build";

export interface LazyOptions {
  loading?: ComponentType;
}

/** A lazily loaded component; `preload` starts its load ahead of the first render. */
export interface LazyComponent<P extends object> extends FunctionComponent<P> {
  preload(): Promise<void>;
}

function DefaultLoading() {
  return <div>Loading...</div>;
}

function pickComponent(module: unknown): ComponentType<object> {
  if (module && typeof module === "object") {
    const record = module as Record<string, unknown>;
    if ("default" in record && record.default) return record.default as ComponentType<object>;
    const keys = Object.keys(record);
    if (keys.length > 0) return record[keys[0]] as ComponentType<object>;
  }
  if (typeof module === "function") return module as ComponentType<object>;
  throw new Error("Dynamic import failed: No valid component found");
}

export function lazyComponent<P extends object = Record<string, never>>(
  loader: () => Promise<unknown>,
  options: LazyOptions = {},
): LazyComponent<P> {
  let load: Promise<ComponentType<object>> | undefined;
  // Once the module is in, instances draw it directly: a suspended first render would show the
  // placeholder for a frame or more even though nothing is left to wait for.
  let ready: ComponentType<object> | undefined;
  const start = () => {
    // A module gone with a replaced build starts the new build rather than failing the render.
    load ??= loadOrUpdate(loader).then((module) => {
      ready = pickComponent(module);
      return ready;
    });
    return load;
  };
  const Loaded = lazy(async () => ({ default: await start() }));
  const Loading = options.loading ?? DefaultLoading;
  function LazyComponent(props: P) {
    // Chosen once per instance: switching paths later would mount the component afresh.
    const [Ready] = useState(() => ready);
    if (Ready) return <Ready {...props} />;
    return (
      <Suspense fallback={<Loading />}>
        <Loaded {...props} />
      </Suspense>
    );
  }
  LazyComponent.preload = () => start().then(() => undefined);
  return LazyComponent;
}
