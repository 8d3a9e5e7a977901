// The page on phones and tablets: every board and panel inside a small screen, a finger's menu
// bar, and rounds played with no hardware keyboard, by the text a soft keyboard or an input method
// commits into the element that a tap focuses, a hardware key beside it counted once.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserNames } from './support/browsers.mjs';
import { pageFolder } from './support/folders.mjs';
import { openGame, results, shown, sleep, textOf, waitForText, waitShown } from './support/game.mjs';
import { servedTo } from './support/served.mjs';

const screens = [
  { name: 'a phone upright', width: 390, height: 844, scale: 3 },
  { name: 'a phone on its side', width: 844, height: 390, scale: 3 },
  { name: 'a tablet without its keyboard', width: 820, height: 1180, scale: 2 },
];

// The characters of the first set (the home row's index fingers), committed in turn as half-width
// and full-width, small and capital.
const homeRow = [...'FGHJ'];
const widths = [
  (c) => c.toLowerCase(),
  (c) => String.fromCodePoint(c.codePointAt(0) + 0xfee0),
  (c) => c,
  (c) => String.fromCodePoint(c.toLowerCase().codePointAt(0) + 0xfee0),
];
// Each letter in each form in turn: four letters and four forms would pair each letter with one form.
const committed = (i) => widths[Math.floor(i / homeRow.length) % widths.length](homeRow[i % homeRow.length]);

const stillPlaying = async (page) => (await textOf(page, 'TimePanel')) !== '残り時間 = 1 秒';

// Where an element lies on the screen, in CSS pixels.
const box = (page, id) =>
  page.$eval(`#${id}`, (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, height: r.height };
  });

async function assertInside(page, screen, id) {
  const b = await box(page, id);
  const where = `${id} at ${JSON.stringify(b)} on ${screen.width}×${screen.height}`;
  assert.ok(b.left >= 0 && b.top >= 0 && b.right <= screen.width && b.bottom <= screen.height, where);
}

// Below the menu bar, too: nothing of the form lies under it.
async function assertBelowTheMenuBar(page, id) {
  const bar = await box(page, 'MainMenu');
  const b = await box(page, id);
  assert.ok(b.top >= bar.bottom - 1, `${id}'s top ${b.top} is under the menu bar (${bar.bottom})`);
}

async function openOnTouchScreen(browser, url, screen, seed) {
  const page = await openGame(browser, url, { seed });
  await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.scale, hasTouch: true, isMobile: true });
  // Touch emulation comes with a new document: the page again, at that screen.
  await page.reload();
  await page.waitForSelector('#Form1[data-seed]');
  return page;
}

// Settings by taps and the edits' values, the first character set, a round started by a tap on 開始.
async function tapToRound(page, seconds) {
  await page.tap('#SetteiMenu');
  await waitShown(page, 'SetteiPanel');
  await page.tap('#RadioItem0');
  await page.$eval('#LimitTimeEdit', (e, s) => {
    e.value = s;
  }, String(seconds));
  await page.tap('#SetteiButton');
  await page.waitForSelector('#SetteiPanel[hidden]');
  await page.tap('#StartMenu');
}

if (browserNames.includes('chromium')) {
  describe('the page on touch screens in chromium', () => {
    const served = servedTo('chromium', pageFolder);

    test('every board, panel and button inside the screen, the menu items a finger high, and a round by committed text', async (t) => {
      // One screen after another: a tab in the background may hold its input events back.
      for (const [n, screen] of screens.entries()) {
        const page = await openOnTouchScreen(served.browser, served.server.url, screen, 21 + n);
        try {
          for (const item of ['SetteiMenu', 'StartMenu', 'QuitMenu']) {
            assert.ok((await box(page, item)).height >= 40, `${item} on ${screen.name}`);
          }
          await assertInside(page, screen, 'KokubanS');
          await page.tap('#SetteiMenu');
          await waitShown(page, 'SetteiPanel');
          for (const id of ['SetteiPanel', 'PokCountEdit', 'LimitTimeEdit', 'RadioGroup1', 'SetteiButton', 'CancelButton']) {
            await assertInside(page, screen, id);
          }
          await assertBelowTheMenuBar(page, 'SetteiPanel');
          await page.tap('#CancelButton');
          await page.waitForSelector('#SetteiPanel[hidden]');

          await tapToRound(page, 10);
          assert.equal(await page.evaluate(() => document.activeElement.id), 'TouchKeys', 'a round brings up the keyboard');
          await waitShown(page, 'IntroPanel');
          await assertInside(page, screen, 'IntroPanel');
          await waitForText(page, 'TimePanel', '残り時間 = 9 秒');
          await assertInside(page, screen, 'TimePanel');
          const cdp = await page.createCDPSession();
          let count = 0;
          while (await stillPlaying(page)) {
            await cdp.send('Input.insertText', { text: committed(count) });
            ++count;
            await sleep(10);
          }
          const { points, misses } = await results(page);
          t.diagnostic(`${screen.name}: ${count} characters, ${points} points, ${misses} misses`);
          assert.equal(points + misses, count, screen.name);
          assert.ok(points > 0, `${screen.name}: ${points} points`);
          await assertInside(page, screen, 'KokubanE');
          assert.equal(await page.$eval('#TouchKeys', (e) => e.value), '', 'nothing piles up in the element');
        } finally {
          await page.close();
        }
      }
    });

    test('composed text counts its first character, and a hardware key with the element focused counts once', async (t) => {
      const screen = screens[0];
      const page = await openOnTouchScreen(served.browser, served.server.url, screen, 5);
      try {
        await tapToRound(page, 10);
        await waitForText(page, 'TimePanel', '残り時間 = 9 秒');
        // A tap on the playfield gives the element the focus back.
        await page.focus('#Form1');
        await page.tap('#DispImage');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'TouchKeys');
        const cdp = await page.createCDPSession();
        let pressed = 0;
        for (let i = 0; await stillPlaying(page); ++i) {
          const letter = homeRow[i % homeRow.length];
          switch (i % 4) {
            case 0:
              await cdp.send('Input.insertText', { text: letter.toLowerCase() });
              break;
            case 1:
              // A hardware keyboard's key: its keydown counts, its text in the element does not.
              await page.keyboard.press(`Key${letter}`);
              break;
            case 2:
              // An input method composing a word: its first character counts, and it ends there.
              await cdp.send('Input.imeSetComposition', { text: `${widths[1](letter)}あ`, selectionStart: 2, selectionEnd: 2 });
              break;
            default:
              // A hardware key composing (keyCode 229 with its code), then its composition.
              await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', windowsVirtualKeyCode: 229, code: `Key${letter}`, key: 'Process' });
              await cdp.send('Input.imeSetComposition', { text: widths[1](letter), selectionStart: 1, selectionEnd: 1 });
              await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', windowsVirtualKeyCode: 229, code: `Key${letter}`, key: 'Process' });
          }
          ++pressed;
        }
        const { points, misses } = await results(page);
        t.diagnostic(`${pressed} presses: ${points} points, ${misses} misses`);
        assert.equal(points + misses, pressed);
        assert.ok(points > 0, `${points} points`);
      } finally {
        await page.close();
      }
    });
  });
}

for (const name of browserNames) {
  describe(`the page on small screens in ${name}`, () => {
    const served = servedTo(name, pageFolder);

    test('the start board and the settings panel inside a small window, and the desktop layout kept at desktop sizes', async () => {
      const page = await openGame(served.browser, served.server.url);
      try {
        // Read out by screen readers: the remaining time and the results as they change, the field by its name.
        assert.deepEqual(
          await page.evaluate(() => ['TimePanel', 'KokubanE'].map((id) => document.getElementById(id).getAttribute('aria-live'))),
          ['polite', 'polite'],
        );
        assert.ok(await page.$eval('#DispImage', (e) => e.getAttribute('aria-label')), 'the playfield has a label');
        for (const screen of [...screens, { width: 1280, height: 800 }]) {
          await page.setViewport({ width: screen.width, height: screen.height });
          await page.reload();
          await page.waitForSelector('#Form1[data-seed]');
          await assertInside(page, screen, 'KokubanS');
          await page.click('#SetteiMenu');
          await waitShown(page, 'SetteiPanel');
          await assertInside(page, screen, 'SetteiPanel');
          await assertBelowTheMenuBar(page, 'SetteiPanel');
          assert.equal(await shown(page, 'SetteiPanel'), true);
          const transform = await page.$eval('#ClientArea', (e) => getComputedStyle(e).transform);
          // The phone's either way round is narrower or lower than the intro panel and the settings panel need.
          if (Math.min(screen.width, screen.height) > 500) {
            assert.equal(transform, 'none', `${screen.width}×${screen.height} is laid out at its own size`);
          } else {
            assert.notEqual(transform, 'none', `${screen.width}×${screen.height} is shown smaller`);
          }
        }
      } finally {
        await page.close();
      }
    });
  });
}
