// Put into a page before its own scripts (page.evaluateOnNewDocument) by the tests and the
// benchmarks. It notes the time of every present on a canvas (putImageData), and which task made
// it: a key press as the page's listeners get it, or a timeout's callback (the page's clock wakes
// by timeouts), with each callback's start and end and when it was asked for. It changes nothing
// the page does.
(() => {
  const probe = { presents: [], keys: [], wakes: [], afterWake: null };
  window.pokoponProbe = probe;
  const now = () => performance.now();
  let task = null;

  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    const result = put.apply(this, args);
    probe.presents.push(now());
    if (task) {
      task.presents += 1;
      task.lastPresent = now();
    }
    return result;
  };

  // Before the page's own listener (on window too, later), so that the key's presents are its own.
  addEventListener(
    'keydown',
    (event) => {
      task = { at: now(), stamp: event.timeStamp, code: event.code, key: event.key, presents: 0, lastPresent: 0 };
      probe.keys.push(task);
    },
    true,
  );

  const setTimeoutBefore = window.setTimeout;
  window.setTimeout = function (callback, delay, ...rest) {
    if (typeof callback !== 'function') {
      return setTimeoutBefore.call(this, callback, delay, ...rest);
    }
    // When the page asked to be woken: a timer's expiry on its grid, the wake-up's delay aside.
    const due = now() + Math.max(0, Number(delay) || 0);
    const wake = (...args) => {
      task = { due, start: now(), end: 0, presents: 0, lastPresent: 0 };
      try {
        callback(...args);
      } finally {
        task.end = now();
        probe.wakes.push(task);
        if (task.presents > 0 && probe.afterWake) {
          probe.afterWake();
        }
      }
    };
    return setTimeoutBefore.call(this, wake, delay, ...rest);
  };
})();
