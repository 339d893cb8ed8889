/** One prompt of the built-in catalogue: its title and its text. */
export type CatalogueEntry = readonly [title: string, text: string];
