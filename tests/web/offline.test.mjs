// The page installable and playable offline: its manifest names the game's icon at the sizes an
// installed app asks for, and once loaded it loads again, fonts and all, with the server stopped.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { browserNames, launch } from './support/browsers.mjs';
import { offlineFolder } from './support/folders.mjs';
import { startServer } from './support/page-server.mjs';

for (const name of browserNames) {
  describe(`offline in ${name}`, () => {
    let server;
    let browser;
    let page;
    before(async () => {
      server = await startServer(offlineFolder);
      browser = await launch(name);
      page = await browser.newPage();
      await page.goto(server.url);
    });
    after(async () => {
      await browser?.close();
      await server?.stop();
    });

    test('the manifest names the game and its icon at 32, 192 and 512 pixels', async () => {
      const icons = await page.evaluate(async () => {
        const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
        const sizes = [];
        for (const icon of manifest.icons) {
          const image = new Image();
          image.src = new URL(icon.src, location.href).href;
          await image.decode();
          sizes.push({ declared: icon.sizes, drawn: `${image.naturalWidth}x${image.naturalHeight}`, name: manifest.name });
        }
        return sizes;
      });
      assert.deepEqual(
        icons,
        ['32x32', '192x192', '512x512'].map((size) => ({ declared: size, drawn: size, name: 'ぽこぽん' })),
      );
    });

    test('reloaded with the server stopped, the page and its fonts come from the cache', async () => {
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
        }
      });
      await server.stop();
      await page.reload();
      const shown = await page.evaluate(async () => {
        // A face that an installed one makes unneeded is fetched only when asked for.
        const faces = await document.fonts.load('12px "Pokopon P Gothic"', 'ぽ').catch(() => []);
        return { text: document.getElementById('text').textContent, faces: faces.map((f) => f.family.replaceAll('"', '')) };
      });
      assert.equal(shown.text, 'ぽこぽん');
      assert.ok(shown.faces.includes('Pokopon P Gothic'), `loaded faces: ${shown.faces}`);
    });
  });
}
