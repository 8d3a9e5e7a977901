// The page in WebKit (WebKitGTK's MiniBrowser through WebKitWebDriver, on a private Xvfb screen):
// a round from the settings panel to the results board with a point or a miss for every key, the
// page reloaded from the offline cache with its server stopped, and the single file from file://.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { webkitWanted } from './support/browsers.mjs';
import { pageFolder, singleFileFolder } from './support/folders.mjs';
import { startServer } from './support/page-server.mjs';
import { Alt, launchWebKit, webkitMissing } from './support/webkit.mjs';

const missing = webkitWanted ? webkitMissing() : 'POKOPON_BROWSERS leaves webkit out';
const romaji = [...'fghjbnmrtyueidkwopasz'];

const ready = "return document.querySelector('#Form1[data-seed]') !== null && !document.getElementById('PageStatus')";
const textIs = (id, text) => `return document.getElementById(${JSON.stringify(id)})?.textContent === ${JSON.stringify(text)}`;
const shownNow = (id) => `return document.getElementById(${JSON.stringify(id)})?.hidden === false`;
// The greeting draws its moles: the field is no longer only its background.
const fieldDrawn = `const canvas = document.getElementById('DispImage');
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  for (let i = 0; i < data.length; i += 4) {
    if (data[i] !== 0xdd || data[i + 1] !== 0xff || data[i + 2] !== 0xdd) return true;
  }
  return false;`;

describe('the page in webkit', { skip: missing ?? false }, () => {
  let webkit;
  let server;
  before(async () => {
    server = await startServer(pageFolder);
    webkit = await launchWebKit();
  });
  after(async () => {
    await webkit?.stop();
    await server?.stop();
  });

  test('a round set on the settings panel ends on the results board with a point or a miss for every key', async (t) => {
    await webkit.goto(`${server.url}?seed=11`);
    await webkit.waitFor(ready);
    await webkit.press(`${Alt}c`);
    await webkit.waitFor(shownNow('SetteiPanel'));
    await webkit.evaluate(`document.getElementById('PokCountEdit').value = '12';
      document.getElementById('LimitTimeEdit').value = '10';`);
    await webkit.click('#SetteiButton');
    await webkit.waitFor("return document.getElementById('SetteiPanel').hidden");
    await webkit.press(`${Alt}s`);
    await webkit.waitFor(textIs('TimePanel', '残り時間 = 9 秒'));
    let pressed = 0;
    while (!(await webkit.evaluate(textIs('TimePanel', '残り時間 = 1 秒')))) {
      await webkit.press(romaji[pressed % romaji.length]);
      ++pressed;
    }
    await webkit.waitFor(shownNow('KokubanE'));
    const [points, misses] = await webkit.evaluate(`return [
      Number(/^(\\d+)ポイント$/.exec(document.getElementById('SeisekiData').textContent)[1]),
      Number(/^(\\d+)回$/.exec(document.getElementById('MisstouchData').textContent)[1])]`);
    t.diagnostic(`${pressed} keys: ${points} points, ${misses} misses`);
    assert.equal(points + misses, pressed);
    assert.ok(points > 0, `${points} points`);
  });

  test('reloaded with the server stopped, the page comes from the cache and plays', async (t) => {
    await webkit.goto(server.url);
    await webkit.waitFor(ready);
    const workers = await webkit.evaluate("return 'serviceWorker' in navigator");
    if (!workers) {
      t.skip('this MiniBrowser runs no service workers');
      return;
    }
    await webkit.evaluate(`await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
      }`);
    await server.stop();
    await webkit.call('POST', '/refresh', {});
    await webkit.waitFor(ready);
    await webkit.press(`${Alt}s`);
    await webkit.waitFor(shownNow('IntroPanel'));
    await webkit.waitFor(fieldDrawn, 10000);
  });

  test('the single file from file:// plays, fetching nothing', async () => {
    await webkit.goto(pathToFileURL(join(singleFileFolder, 'index.html')).href);
    await webkit.waitFor(ready);
    assert.equal(await webkit.evaluate("return document.querySelector('link[rel=manifest], script[src]')"), null);
    await webkit.press(`${Alt}s`);
    await webkit.waitFor(shownNow('IntroPanel'));
    await webkit.waitFor(fieldDrawn, 10000);
  });
});
