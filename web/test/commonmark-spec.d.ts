declare module "commonmark-spec" {
  const examples: { tests: { markdown: string; html: string; section: string; number: number }[] };
  export default examples;
}
