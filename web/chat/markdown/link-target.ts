// Links to the page's own hash routes and to places in the same message stay in this window;
// everything else opens a new one.
export function linkTarget(href: string | undefined, target: string | undefined): string {
  if (href?.startsWith("/#") || href?.startsWith("#")) return "_self";
  return target || "_blank";
}
