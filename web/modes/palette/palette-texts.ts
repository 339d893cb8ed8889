// The palette's own texts, which are fixed, not localised.
export const NOTHING_FOUND = "No commands found. Try typing a different search term.";
export const SEARCH_PLACEHOLDER = "Search commands... (Ctrl+K)";
