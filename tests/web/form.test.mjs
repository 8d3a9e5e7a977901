// The page's form: the start board and the settings panel where the layout formulas put them for
// the page's size, at two sizes and two device pixel ratios, the canvas at device pixels; the
// settings panel's entries, its refusals and its error box, for an exception the module throws and
// catches itself.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { browserNames, launch } from './support/browsers.mjs';
import { pageFolder } from './support/folders.mjs';
import { alt, enterSettings, openGame, shown, textOf, waitForText, waitShown } from './support/game.mjs';
import { startServer } from './support/page-server.mjs';

// A control's place in the client area, in CSS pixels (the form's units).
const placeOf = (page, id) =>
  page.evaluate((control) => {
    const area = document.getElementById('ClientArea').getBoundingClientRect();
    const box = document.getElementById(control).getBoundingClientRect();
    return { left: box.left - area.left, top: box.top - area.top, width: box.width, height: box.height };
  }, id);

// The first show's formulas for a panel of `width` × `height` in a client area of W × H: centred
// across, its middle at 40 % of the height; halves in whole units, products truncated.
const formulaPlace = (W, H, width, height) => ({
  left: Math.trunc(W / 2) - Math.trunc(width / 2),
  top: Math.trunc(H * 0.8 * 0.5 - Math.trunc(height / 2)),
  width,
  height,
});

// The conversion's exception is thrown and caught inside the module by WebAssembly's own
// exceptions, which a module declares in its tag section. Emscripten's older kind has none: every
// call that may throw leaves the module through a JavaScript wrapper and comes back.
const TagSection = 13;
const sectionIds = (bytes) => {
  const ids = [];
  for (let at = 8; at < bytes.length; ) {
    ids.push(bytes[at++]);
    let size = 0;
    for (let shift = 0, byte = 0x80; byte & 0x80; shift += 7) {
      byte = bytes[at++];
      size += (byte & 0x7f) * 2 ** shift;
    }
    at += size;
  }
  return ids;
};

const edits = async (page) => [
  await page.$eval('#PokCountEdit', (e) => e.value),
  await page.$eval('#LimitTimeEdit', (e) => e.value),
];
const checkedItem = (page) =>
  page.$$eval('#RadioGroup1 input[type=radio]', (items) => items.findIndex((i) => i.checked));

for (const name of browserNames) {
  describe(`the form in ${name}`, () => {
    let server;
    before(async () => {
      server = await startServer(pageFolder);
    });
    after(async () => {
      await server?.stop();
    });

    for (const size of [
      { width: 1280, height: 800, scale: 1 },
      { width: 1366, height: 768, scale: 1.5 },
    ]) {
      test(`the start board and the settings panel where the formulas put them at ${size.width}×${size.height}, ${size.scale * 100} %`, async () => {
        const browser = await launch(name, size);
        try {
          const page = await openGame(browser, server.url);
          const area = await page.$eval('#ClientArea', (a) => ({ W: a.clientWidth, H: a.clientHeight }));
          assert.equal(await shown(page, 'KokubanS'), true);
          assert.deepEqual(await placeOf(page, 'KokubanS'), formulaPlace(area.W, area.H, 433, 233));
          assert.deepEqual(
            await page.$eval('#DispImage', (c) => [c.width, c.height]),
            [Math.round(area.W * size.scale), Math.round(area.H * size.scale)],
            'the canvas at device pixels',
          );
          await alt(page, 'C');
          await waitShown(page, 'SetteiPanel');
          assert.deepEqual(await placeOf(page, 'SetteiPanel'), formulaPlace(area.W, area.H, 433, 369));
        } finally {
          await browser.close();
        }
      });
    }

    test('the settings panel refuses what is no integer with its error box and what is out of range by resetting', async () => {
      const browser = await launch(name);
      try {
        const page = await openGame(browser, server.url);
        await alt(page, 'C');
        await waitShown(page, 'SetteiPanel');
        assert.deepEqual(await edits(page), ['8', '30'], 'the first show fills the edits');
        assert.equal(await checkedItem(page), 4);

        await page.$eval('#PokCountEdit', (e) => {
          e.value = '';
        });
        await page.type('#PokCountEdit', 'abc');
        await page.click('#SetteiButton');
        await page.waitForSelector('#ErrorBox[open]');
        assert.equal(await textOf(page, 'ErrorBoxText'), "'abc' は整数ではありません.");
        assert.equal(await textOf(page, 'ErrorBoxCaption'), 'pokopon');
        assert.ok(
          sectionIds(await readFile(join(pageFolder, 'pokopon.wasm'))).includes(TagSection),
          "the module has no exception tag: its exceptions are emscripten's older kind",
        );
        await page.click('#ErrorOkButton');
        await page.waitForFunction(() => !document.getElementById('ErrorBox'));
        assert.equal(await shown(page, 'SetteiPanel'), true, 'the panel stays open behind the error');
        assert.deepEqual(await edits(page), ['abc', '30'], 'the error changes no edit');

        // A NUL is in the text the edit holds, as on the desktops: no integer, and the box quotes
        // the whole text, the NUL shown as a space as the Windows desktop's box shows it.
        for (const [text, quoted] of [
          ['1\u00002', '1 2'],
          ['8\u0000', '8 '],
          ['\u0000', ' '],
        ]) {
          await page.$eval('#PokCountEdit', (e, value) => {
            e.value = value;
          }, text);
          await page.click('#SetteiButton');
          await page.waitForSelector('#ErrorBox[open]');
          assert.equal(await textOf(page, 'ErrorBoxText'), `'${quoted}' は整数ではありません.`, JSON.stringify(text));
          await page.click('#ErrorOkButton');
          await page.waitForFunction(() => !document.getElementById('ErrorBox'));
          assert.deepEqual(await edits(page), [text, '30'], `${JSON.stringify(text)} changes no edit`);
        }

        // Out of range: both edits back to what they held when the panel opened, the choice kept.
        for (const [count, time] of [
          ['3', '30'],
          ['13', '30'],
          ['8', '9'],
          ['8', '61'],
          ['3', 'x'],
        ]) {
          await page.click('#RadioItem2');
          await enterValues(page, count, time);
          await page.click('#SetteiButton');
          assert.deepEqual(await edits(page), ['8', '30'], `${count}/${time}`);
          assert.equal(await page.$('dialog[open]'), null, `${count}/${time} opened a box`);
          assert.equal(await checkedItem(page), 2);
        }

        // Cancel puts the choice back; nothing was taken.
        await page.click('#CancelButton');
        await page.waitForSelector('#SetteiPanel[hidden]');
        assert.equal(await page.$eval('#SetteiMenu', (m) => m.disabled), false);
        await alt(page, 'C');
        await waitShown(page, 'SetteiPanel');
        assert.equal(await checkedItem(page), 4);
        await page.click('#CancelButton');

        // Accepted at the edges of the ranges; a round then lasts what was entered.
        await enterSettings(page, { count: 12, time: 60 });
        await page.waitForSelector('#SetteiPanel[hidden]');
        await enterSettings(page, { count: 4, time: 10 });
        await page.waitForSelector('#SetteiPanel[hidden]');
        await alt(page, 'S');
        await waitForText(page, 'TimePanel', '残り時間 = 9 秒');
      } finally {
        await browser.close();
      }
    });

    test('Tab and Shift+Tab go round the panel in the keyboard order and leave the window alone while it is hidden', async () => {
      const browser = await launch(name);
      try {
        const page = await openGame(browser, server.url);
        const focused = () => page.evaluate(() => document.activeElement?.id ?? '');
        const presses = async (key, count) => {
          const seen = [];
          for (let i = 0; i < count; ++i) {
            await page.keyboard.press(key);
            seen.push(await focused());
          }
          return seen;
        };
        // Whether the page took each Tab itself: a browser's own order would leave the page at its end.
        await page.evaluate(() => {
          window.tabsTaken = [];
          addEventListener('keydown', (event) => event.key === 'Tab' && window.tabsTaken.push(event.defaultPrevented));
        });
        await page.keyboard.press('Tab');
        assert.equal(await focused(), 'Form1', 'with no panel, Tab stays on the window');

        await alt(page, 'C');
        await waitShown(page, 'SetteiPanel');
        await page.click('#RadioItem2');
        await page.focus('#Form1');
        const order = ['SetteiButton', 'PokCountEdit', 'LimitTimeEdit', 'RadioItem2', 'CancelButton', 'SakebiCheckBox'];
        assert.deepEqual(await presses('Tab', 7), [...order, order[0]], 'forwards from the window, round again');
        await page.keyboard.down('Shift');
        const back = [...order].reverse();
        assert.deepEqual(await presses('Tab', 7), [...back, back[0]], 'backwards from the first, round again');
        await page.keyboard.up('Shift');
        assert.deepEqual(await page.evaluate(() => window.tabsTaken), Array(15).fill(true));
      } finally {
        await browser.close();
      }
    });
  });
}

async function enterValues(page, count, time) {
  for (const [id, value] of [
    ['PokCountEdit', count],
    ['LimitTimeEdit', time],
  ]) {
    await page.$eval(`#${id}`, (edit) => {
      edit.value = '';
    });
    await page.type(`#${id}`, value);
  }
}
