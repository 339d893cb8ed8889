// A component whose module loads on its first render; every instance shares that one load.
import { lazy, Suspense, type ComponentType } from "react";

export interface LazyOptions {
  loading?: ComponentType;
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
): ComponentType<P> {
  const Loaded = lazy(async () => ({ default: pickComponent(await loader()) }));
  const Loading = options.loading ?? DefaultLoading;
  function LazyComponent(props: P) {
    return (
      <Suspense fallback={<Loading />}>
        <Loaded {...props} />
      </Suspense>
    );
  }
  return LazyComponent;
}
