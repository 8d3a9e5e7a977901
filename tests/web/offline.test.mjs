// The page installable and playable offline: its manifest names the game's icon at the sizes an
// installed app asks for, and once loaded it loads again with the server stopped, its font too,
// and plays.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { browserNames } from './support/browsers.mjs';
import { pageFolder } from './support/folders.mjs';
import { alt, waitShown } from './support/game.mjs';
import { servedTo } from './support/served.mjs';

for (const name of browserNames) {
  describe(`offline in ${name}`, () => {
    const served = servedTo(name, pageFolder);
    let page;
    before(async () => {
      page = await served.browser.newPage();
      // The leave-page question the page asks once a player has touched it.
      page.on('dialog', (dialog) => dialog.accept().catch(() => {}));
      await page.goto(served.server.url);
    });

    test('the manifest names the game and its icon at 32, 192 and 512 pixels, and a maskable one', async () => {
      const icons = await page.evaluate(async () => {
        const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
        const sizes = [];
        for (const icon of manifest.icons) {
          const image = new Image();
          image.src = new URL(icon.src, location.href).href;
          await image.decode();
          sizes.push({
            declared: icon.sizes,
            drawn: `${image.naturalWidth}x${image.naturalHeight}`,
            purpose: icon.purpose ?? 'any',
            name: manifest.name,
          });
        }
        return sizes;
      });
      assert.deepEqual(
        icons,
        [
          ['32x32', 'any'],
          ['192x192', 'any'],
          ['512x512', 'any'],
          ['512x512', 'maskable'],
        ].map(([size, purpose]) => ({ declared: size, drawn: size, purpose, name: 'ぽこぽん' })),
      );
    });

    test('reloaded with the server stopped, the page comes from the cache and plays', async () => {
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
        }
      });
      await served.server.stop();
      await page.reload();
      await page.waitForSelector('#Form1[data-seed]');
      // A face that an installed one makes unneeded is fetched only when asked for.
      const faces = await page.evaluate(async () =>
        (await document.fonts.load('12px "Pokopon P Gothic"', 'ぽ').catch(() => [])).map((f) => f.family),
      );
      assert.deepEqual(faces.map((f) => f.replaceAll('"', '')), ['Pokopon P Gothic']);
      await alt(page, 'S');
      await waitShown(page, 'IntroPanel');
      // The greeting draws its moles: the field is no longer only its background.
      await page.waitForFunction(
        () => {
          const canvas = document.getElementById('DispImage');
          const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
          for (let i = 0; i < data.length; i += 4) {
            if (data[i] !== 0xdd || data[i + 1] !== 0xff || data[i + 2] !== 0xdd) {
              return true;
            }
          }
          return false;
        },
        { timeout: 10000, polling: 100 },
      );
    });
  });
}
