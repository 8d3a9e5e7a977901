// Put into the page before its own scripts (evaluateOnNewDocument) by the benchmarks: it takes
// the time of every present on a canvas (putImageData), of every key press as the page's
// listeners see it, and the start and end of every timeout's callback, into window.pokoponProbe.
// It changes nothing the page does.
(() => {
  const probe = { presents: [], keys: [], callbacks: [] };
  window.pokoponProbe = probe;
  const now = () => performance.now();

  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    const result = put.apply(this, args);
    probe.presents.push(now());
    return result;
  };

  addEventListener('keydown', (event) => probe.keys.push({ at: now(), code: event.code }), true);

  const setTimeoutBefore = window.setTimeout;
  window.setTimeout = function (callback, delay, ...rest) {
    if (typeof callback !== 'function') {
      return setTimeoutBefore.call(this, callback, delay, ...rest);
    }
    return setTimeoutBefore.call(
      this,
      (...args) => {
        const entry = { start: now(), end: 0, presents: probe.presents.length };
        try {
          callback(...args);
        } finally {
          entry.end = now();
          entry.presents = probe.presents.length - entry.presents;
          probe.callbacks.push(entry);
        }
      },
      delay,
      ...rest,
    );
  };
})();
