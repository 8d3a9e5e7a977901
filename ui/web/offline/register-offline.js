// Installs the service worker that keeps the page playable offline (loaded with defer, so that it
// holds up nothing before the page's first paint). A page opened from a file has no service worker,
// nor needs one.
if ('serviceWorker' in navigator && (location.protocol === 'https:' || location.protocol === 'http:')) {
  navigator.serviceWorker.register('service-worker.js').catch((error) => {
    console.warn('pokopon: the page will not play offline:', error);
  });
}
