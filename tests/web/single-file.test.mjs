// The single-file page opened from file://, with no server: its module, style and font are in the
// one file, and it plays.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { browserNames, launch } from './support/browsers.mjs';
import { singleFileFolder } from './support/folders.mjs';
import { alt, openGame, waitShown } from './support/game.mjs';

const address = pathToFileURL(join(singleFileFolder, 'index.html')).href;

for (const name of browserNames) {
  describe(`the single file in ${name}`, () => {
    let browser;
    before(async () => {
      browser = await launch(name);
    });
    after(async () => {
      await browser?.close();
    });

    test('opened from file://, it has its font and plays', async () => {
      const page = await openGame(browser, address, { seed: 5 });
      const faces = await page.evaluate(async () =>
        (await document.fonts.load('12px "Pokopon P Gothic"', 'ぽ')).map((f) => f.family.replaceAll('"', '')),
      );
      assert.deepEqual(faces, ['Pokopon P Gothic']);
      assert.equal(await page.$('link[rel=manifest], script[src]'), null, 'nothing to fetch beside the file');
      const icon = await page.$eval('link[rel=icon]', async (link) => {
        const image = new Image();
        image.src = link.href;
        await image.decode();
        return { data: link.href.startsWith('data:image/png;base64,'), size: `${image.naturalWidth}x${image.naturalHeight}` };
      });
      assert.deepEqual(icon, { data: true, size: '32x32' }, "the tab's icon is in the file");
      await alt(page, 'S');
      await waitShown(page, 'IntroPanel');
      await page.waitForFunction(() => window.pokoponProbe.presents.length > 5, { timeout: 10000 });
      await page.close();
    });
  });
}
