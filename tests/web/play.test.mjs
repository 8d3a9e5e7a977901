// Rounds played by keys: every key pressed in play is a point or a miss on the results board, a
// key whacks by its code whatever Shift, Caps Lock or an input method does to its character, and
// the menus' Alt keys open the menus outside a game but score inside one.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserNames } from './support/browsers.mjs';
import { pageFolder } from './support/folders.mjs';
import {
  alt,
  enterSettings,
  openGame,
  results,
  shown,
  sleep,
  startAndWaitForPlay,
  textOf,
  waitForText,
  waitShown,
} from './support/game.mjs';
import { servedTo } from './support/served.mjs';

// The characters of sets 4 (romaji) and 0 (home row), as their keys.
const romaji = [...'FGHJBNMRTYUEIDKWOPASZ'];
const homeRow = [...'FGHJ'];

// Keys count for certain until the banner reads one second left; a key after that might fall in
// the last tick.
const stillPlaying = async (page) => (await textOf(page, 'TimePanel')) !== '残り時間 = 1 秒';

// The probe's count of key presses from `from` on, and of those that presented (a whack erases
// its mole within its own event).
const keysSince = (page, from) =>
  page.evaluate((start) => {
    const keys = window.pokoponProbe.keys.slice(start);
    return { keys: keys.length, whacks: keys.filter((k) => k.presents > 0).length };
  }, from);
const keyMark = (page) => page.evaluate(() => window.pokoponProbe.keys.length);

// A key as a page gets it from a keyboard the browser does not drive here: with Caps Lock on (the
// letter's capital, no Shift), or while an input method composes (key "Process", keyCode 229).
function dispatchKey(letter, way) {
  const init = { code: `Key${letter}`, bubbles: true, cancelable: true };
  if (way === 'capsLock') {
    Object.assign(init, { key: letter.toUpperCase(), modifierCapsLock: true });
  } else {
    Object.assign(init, { key: 'Process', isComposing: true });
  }
  const event = new KeyboardEvent('keydown', init);
  if (way === 'composing') {
    Object.defineProperty(event, 'keyCode', { get: () => 229 });
  }
  (document.activeElement || document.body).dispatchEvent(event);
  const keys = window.pokoponProbe.keys;
  return keys[keys.length - 1].presents > 0;
}

for (const name of browserNames) {
  describe(`rounds in ${name}`, () => {
    const served = servedTo(name, pageFolder);

    test('a round played by keys ends on the results board with a point or a miss for every key', async (t) => {
      const page = await openGame(served.browser, served.server.url, { seed: 11 });
      await enterSettings(page, { count: 12, time: 10 });
      await startAndWaitForPlay(page, 10);
      const from = await keyMark(page);
      let pressed = 0;
      for (let i = 0; await stillPlaying(page); ++i) {
        await page.keyboard.press(`Key${romaji[i % romaji.length]}`);
        ++pressed;
      }
      const { points, misses } = await results(page);
      const seen = await keysSince(page, from);
      assert.equal(seen.keys, pressed, 'the page saw every key');
      assert.equal(points + misses, pressed);
      assert.equal(points, seen.whacks, 'a point for each key that erased a mole');
      t.diagnostic(`${pressed} keys: ${points} points, ${misses} misses`);
      assert.ok(points > 0 && misses > 0, `${points} points, ${misses} misses`);
      await page.close();
    });

    test('a key whacks by its code with Shift, with Caps Lock and while composing', async (t) => {
      const page = await openGame(served.browser, served.server.url, { seed: 12 });
      await enterSettings(page, { count: 12, time: 10, item: 0 });
      await startAndWaitForPlay(page, 10);
      const from = await keyMark(page);
      const ways = ['plain', 'shift', 'capsLock', 'composing'];
      const whacked = Object.fromEntries(ways.map((w) => [w, 0]));
      // Each turn tries the home row's letters one way until one whacks a mole: a way that lost
      // the key's code would whack none. Turns are apart, so that moles rise again between them.
      for (let turn = 0; await stillPlaying(page); ++turn) {
        await sleep(60);
        const way = ways[turn % ways.length];
        for (const letter of homeRow) {
          let hit;
          if (way === 'plain' || way === 'shift') {
            const mark = await keyMark(page);
            if (way === 'shift') {
              await page.keyboard.down('Shift');
            }
            await page.keyboard.press(`Key${letter}`);
            if (way === 'shift') {
              await page.keyboard.up('Shift');
            }
            hit = (await keysSince(page, mark)).whacks > 0;
          } else {
            hit = await page.evaluate(dispatchKey, letter, way);
          }
          if (hit) {
            whacked[way] += 1;
            break;
          }
        }
      }
      const { points, misses } = await results(page);
      const seen = await keysSince(page, from);
      t.diagnostic(`whacks by way: ${JSON.stringify(whacked)}; ${seen.keys} keys: ${points} points, ${misses} misses`);
      for (const way of ways) {
        assert.ok(whacked[way] > 0, `no key pressed ${way} whacked a mole: ${JSON.stringify(whacked)}`);
      }
      // Shift pressed alone is a key of the game too, a miss, as on the desktop.
      assert.equal(points + misses, seen.keys);
      assert.equal(points, seen.whacks);
      await page.close();
    });

    test('Alt+C, Alt+S and Alt+Q open the menus outside a game and score inside one', async () => {
      const page = await openGame(served.browser, served.server.url, { seed: 13 });
      await alt(page, 'C');
      await waitShown(page, 'SetteiPanel');
      assert.equal(await page.$eval('#StartMenu', (b) => b.disabled), true, 'menus disabled while the panel is open');
      await alt(page, 'C'); // the panel's キャンセル(&C)
      await page.waitForSelector('#SetteiPanel[hidden]');

      await alt(page, 'Q');
      await page.waitForSelector('#YesNoBox[open]');
      assert.equal(await textOf(page, 'YesNoBoxText'), '終わっちゃっていいの？');
      assert.equal(await textOf(page, 'YesNoBoxCaption'), 'お知らせ');
      await page.keyboard.press('KeyN');
      await page.waitForFunction(() => !document.getElementById('YesNoBox'));

      await enterSettings(page, { count: 12, time: 10 });
      await page.waitForSelector('#SetteiPanel[hidden]');
      await startAndWaitForPlay(page, 10);
      const from = await keyMark(page);
      for (const letter of ['C', 'S', 'Q', 'C', 'S', 'Q']) {
        await alt(page, letter);
      }
      assert.equal(await shown(page, 'SetteiPanel'), false, 'Alt+C opened the settings in a game');
      assert.equal(await page.$('dialog[open]'), null, 'Alt+Q opened a box in a game');
      const { points, misses } = await results(page);
      // Each Alt press is two keys of the game: Alt, then the letter.
      assert.equal(points + misses, 12);
      assert.equal((await keysSince(page, from)).keys, 12);

      await alt(page, 'Q');
      await page.waitForSelector('#YesNoBox[open]');
      await page.keyboard.press('KeyY');
      await waitShown(page, 'ClosingBoard');
      assert.equal(await shown(page, 'Form1'), false);
      // The board the page ends with says what it is and links its licence, which is served beside it.
      const about = await page.$eval('#ClosingBoard #About', (footer) => ({
        text: footer.textContent,
        shown: !footer.hidden,
        licence: footer.querySelector('a').href,
      }));
      assert.equal(about.shown, true);
      assert.match(about.text, /Copyright \(c\) 2027 the ぽこぽん \(pokopon\) developers/);
      const licence = await page.evaluate(async (href) => (await fetch(href)).text(), about.licence);
      assert.match(licence, /^MIT License\n/);
      await page.close();
    });
  });
}
