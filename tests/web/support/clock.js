// Put into a page before its own scripts by the tests that step the game tick by tick, as the
// desktop's tests step it on a simulated clock: once window.pokoponClock.freeze() is called,
// performance.now() stands still and timeouts wait, until advance(ms) moves the time on and runs,
// in order, every timeout that falls due. The page's clock reads performance.now() and wakes by
// timeouts, so its timers then expire exactly on their intervals.
(() => {
  const realNow = performance.now.bind(performance);
  const realSetTimeout = window.setTimeout;
  const realClearTimeout = window.clearTimeout;
  let frozenAt = null;
  let nextId = 1e9;
  const held = new Map();

  performance.now = () => (frozenAt === null ? realNow() : frozenAt);
  window.setTimeout = function (callback, delay = 0, ...args) {
    if (frozenAt === null || typeof callback !== 'function') {
      return realSetTimeout.call(this, callback, delay, ...args);
    }
    const id = ++nextId;
    held.set(id, { due: frozenAt + Math.max(0, Number(delay) || 0), order: id, run: () => callback(...args) });
    return id;
  };
  window.clearTimeout = function (id) {
    if (!held.delete(id)) {
      realClearTimeout.call(this, id);
    }
  };

  window.pokoponClock = {
    freeze() {
      frozenAt = realNow();
    },
    advance(ms) {
      const end = frozenAt + ms;
      for (;;) {
        let first = null;
        for (const [id, timeout] of held) {
          if (timeout.due <= end && (!first || timeout.due < first[1].due || (timeout.due === first[1].due && timeout.order < first[1].order))) {
            first = [id, timeout];
          }
        }
        if (!first) {
          break;
        }
        held.delete(first[0]);
        frozenAt = first[1].due;
        first[1].run();
      }
      frozenAt = end;
    },
  };
})();
