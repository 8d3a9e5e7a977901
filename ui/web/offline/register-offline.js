// Installs the service worker that keeps the page playable offline (linked once the page has
// loaded, so that it holds up nothing before the page's first paint). A page opened from a file
// has no service worker, nor needs one; where the browser keeps service workers from the page (a
// sandboxed frame, storage turned off), reading navigator.serviceWorker throws, and the page plays
// on without it.
if ('serviceWorker' in navigator && (location.protocol === 'https:' || location.protocol === 'http:')) {
  try {
    navigator.serviceWorker.register('service-worker.js').catch((error) => {
      console.warn('pokopon: the page will not play offline:', error);
    });
  } catch (error) {
    console.info('pokopon: no service workers here, so the page will not play offline:', error.name);
  }
}
