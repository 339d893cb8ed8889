// Every store the page makes can be put back as it was made over empty storage, which is where
// each unit test starts. It imports nothing, so the tests' set-up loads no store of its own.
const resets: Array<() => void> = [];

/** Says how a store just made is put back as it was made. */
export function whenStoresReset(reset: () => void): void {
  resets.push(reset);
}

/** Puts every store made so far back as it was made; what storage holds is left as it is. */
export function resetStores(): void {
  for (const reset of resets) reset();
}
