// In-page probes, installed with page.addInitScript before the page's scripts. Each function is
// sent to the page as its source, so it uses nothing from this module.

/** Every write of the session document "chat-store": [start, duration, length] in `__benchWrites`. */
export function chatStoreWriteProbe() {
  const writes = [];
  window.__benchWrites = writes;
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (key, value) {
    if (key !== "chat-store") return setItem.call(this, key, value);
    const t = performance.now();
    setItem.call(this, key, value);
    writes.push([t, performance.now() - t, value.length]);
  };
}

/**
 * Each network chunk a stream reader hands the page, in `__benchChunks`: when it arrived, when the
 * task that handled it ended (a message posted at arrival runs after that task), and how many
 * session-document writes came before it (with chatStoreWriteProbe installed first).
 */
export function streamChunkProbe() {
  const chunks = [];
  window.__benchChunks = chunks;
  const read = ReadableStreamDefaultReader.prototype.read;
  const channel = new MessageChannel();
  const pending = [];
  channel.port1.onmessage = () => {
    const c = pending.shift();
    if (c) c.end = performance.now();
  };
  ReadableStreamDefaultReader.prototype.read = function () {
    return read.call(this).then((result) => {
      const c = { start: performance.now(), end: 0, writesBefore: window.__benchWrites?.length ?? 0 };
      chunks.push(c);
      pending.push(c);
      channel.port2.postMessage(0);
      return result;
    });
  };
}
