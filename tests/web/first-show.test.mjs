// The page holds its form as the first show leaves it, so that the browser lays out and paints the
// start board while the module loads: the same page with no module shows every element where the
// game's own first show puts it, on desktops, phones and tablets (where the form is shown
// smaller), in Chromium, Firefox and WebKit. Nothing moves when the module takes over.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { browserNames, launch, webkitWanted } from './support/browsers.mjs';
import { pageFolder } from './support/folders.mjs';
import { startServer } from './support/page-server.mjs';
import { launchWebKit, webkitMissing } from './support/webkit.mjs';

const screens = [
  { name: 'a desktop', width: 1280, height: 800, scale: 1 },
  { name: 'a desktop at 150 %', width: 1366, height: 768, scale: 1.5 },
  // Odd sizes: the halves that the first show truncates.
  { name: 'an odd window', width: 1001, height: 703, scale: 1 },
  { name: 'a phone upright', width: 390, height: 844, scale: 3, touch: true },
  { name: 'a phone on its side', width: 844, height: 390, scale: 3, touch: true },
  { name: 'a tablet without its keyboard', width: 820, height: 1180, scale: 2, touch: true },
  { name: 'a small window', width: 431, height: 517, scale: 1.25 },
];

// What the player sees of the form: where each element of the menu bar, the field and the start
// board lies on the screen, which panels are hidden, and what the settings hold. (A function's
// body, for puppeteer and WebDriver alike.)
const shownForm = `
  const boxes = {};
  for (const id of ['MainMenu', 'SetteiMenu', 'StartMenu', 'QuitMenu', 'ClientArea', 'DispImage', 'KokubanS',
      'HizukeS', 'StartMessage']) {
    const r = document.getElementById(id).getBoundingClientRect();
    boxes[id] = [r.left, r.top, r.width, r.height].map((v) => Math.round(v * 64) / 64);
  }
  const hidden = {};
  for (const id of ['TimePanel', 'IntroPanel', 'KokubanS', 'KokubanE', 'SetteiPanel']) {
    hidden[id] = document.getElementById(id).hidden;
  }
  const settings = {
    count: document.getElementById('PokCountEdit').value,
    time: document.getElementById('LimitTimeEdit').value,
    item: document.querySelector('#RadioGroup1 input:checked')?.id,
  };
  return { boxes, hidden, settings };`;

const moduleShown = "return document.querySelector('#Form1[data-seed]') !== null";

let root;
let withModule;
let withoutModule;
before(async () => {
  root = await mkdtemp(join(tmpdir(), 'pokopon-first-show-'));
  const folder = join(root, 'page');
  await cp(pageFolder, folder, { recursive: true });
  // The page as the browser has it before its module runs: without the module.
  const html = await readFile(join(folder, 'index.html'), 'utf8');
  assert.ok(html.includes('<script src="pokopon.js"></script>'));
  await writeFile(join(folder, 'index.html'), html.replace('<script src="pokopon.js"></script>', ''));
  withoutModule = await startServer(folder);
  withModule = await startServer(pageFolder);
});
after(async () => {
  await withModule?.stop();
  await withoutModule?.stop();
  await rm(root, { recursive: true, force: true });
});

for (const name of browserNames) {
  describe(`the form before its module in ${name}`, () => {
    let browser;
    before(async () => {
      browser = await launch(name);
    });
    after(async () => browser?.close());

    test('every element where the first show puts it, and nothing moved by the show', async () => {
      for (const screen of screens) {
        const page = await browser.newPage();
        try {
          await page.setViewport({
            width: screen.width,
            height: screen.height,
            deviceScaleFactor: screen.scale,
            hasTouch: screen.touch ?? false,
            isMobile: screen.touch ?? false,
          });
          await page.goto(withoutModule.url, { waitUntil: 'load' });
          const before = await page.evaluate(new Function(shownForm));
          await page.goto(withModule.url);
          await page.waitForFunction(new Function(moduleShown));
          const shown = await page.evaluate(new Function(shownForm));
          assert.deepEqual(before, shown, `${screen.name}, ${screen.width}×${screen.height} at ${screen.scale}`);
          assert.deepEqual(shown.hidden, { TimePanel: true, IntroPanel: true, KokubanS: false, KokubanE: true, SetteiPanel: true });
        } finally {
          await page.close();
        }
      }
    });
  });
}

const webkitSkip = webkitWanted ? webkitMissing() : 'POKOPON_BROWSERS leaves webkit out';
describe('the form before its module in webkit', { skip: webkitSkip ?? false }, () => {
  let webkit;
  before(async () => {
    webkit = await launchWebKit();
  });
  after(async () => webkit?.stop());

  test('every element where the first show puts it, and nothing moved by the show, in a large and a small window', async () => {
    for (const size of [null, { width: 420, height: 560 }]) {
      if (size) await webkit.call('POST', '/window/rect', size);
      await webkit.goto(withoutModule.url);
      const before = await webkit.evaluate(shownForm);
      await webkit.goto(withModule.url);
      await webkit.waitFor(moduleShown);
      const shown = await webkit.evaluate(shownForm);
      assert.deepEqual(before, shown, size ? `${size.width}×${size.height}` : 'the first window');
    }
  });
});
