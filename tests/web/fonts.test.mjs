// The page's web fonts: each draws every character it was cut to exactly as the installed IPA face
// it was cut from; every control's font list ends in the proportional one, which has every
// character the page shows, and the boards' fixed-pitch family in the fixed-pitch one, which has
// every character the boards show. No font is fetched where a Japanese face is installed, and on a
// system without one the letters' face is loaded before the first show and the page's texts are
// drawn in the shipped faces, each in the one of its pitch.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';
import { browserNames } from './support/browsers.mjs';
import { pageFolder } from './support/folders.mjs';
import { alt } from './support/game.mjs';
import { servedTo } from './support/served.mjs';

const css = await readFile(join(pageFolder, 'fonts', 'fonts.css'), 'utf8');

// The @font-face rules: family and the characters of its unicode-range.
function shippedFaces() {
  const faces = [];
  for (const rule of css.matchAll(/@font-face \{[^}]*font-family: "([^"]+)";[^}]*unicode-range: ([^;]+);/g)) {
    let text = '';
    for (const range of rule[2].split(', ')) {
      const [first, last = first] = range.slice(2).split('-').map((hex) => parseInt(hex, 16));
      for (let c = first; c <= last; ++c) {
        text += String.fromCodePoint(c);
      }
    }
    faces.push({ family: rule[1], text });
  }
  return faces;
}
const original = { 'Pokopon P Gothic': 'IPAPGothic', 'Pokopon Gothic': 'IPAGothic' };

// The font files the page has fetched.
const fontsFetched = (page) =>
  page.evaluate(() =>
    performance
      .getEntriesByType('resource')
      .map((r) => new URL(r.name).pathname.split('/').pop())
      .filter((file) => /\.woff2?$/.test(file)),
  );

for (const name of browserNames) {
  describe(`web fonts in ${name}`, () => {
    const served = servedTo(name, pageFolder, { fonts: 'unhinted' });
    let page;
    before(async () => {
      page = await served.browser.newPage();
      await page.goto(served.server.url);
      await page.waitForSelector('#Form1[data-seed]');
    });

    test('with an installed Japanese face the page fetches no font of its own', async () => {
      const fresh = await served.browser.newPage();
      try {
        await fresh.goto(served.server.url);
        await fresh.waitForSelector('#Form1[data-seed]');
        await fresh.evaluate(() => document.fonts.ready);
        assert.deepEqual(await fontsFetched(fresh), []);
      } finally {
        await fresh.close();
      }
    });

    test('a proportional and a fixed-pitch face are shipped, cut to the characters they show', () => {
      const faces = shippedFaces();
      assert.deepEqual(
        faces.map((f) => f.family),
        ['Pokopon P Gothic', 'Pokopon Gothic'],
      );
      const texts = {
        'Pokopon P Gothic': ['ぽこぽん', '設定', '開始', '終了', 'Ｆ', '９', '残り時間', 'お知らせ', '講評', '神', 'はい', 'いいえ'],
        // The boards' labels only: their captions, scores and comments.
        'Pokopon Gothic': ['ぽこぽん', 'モグラたたき', 'おつかれさまでした', 'あなたの成績：', '講評', '123 ポイント', '神'],
      };
      for (const [family, shown] of Object.entries(texts)) {
        const text = faces.find((f) => f.family === family).text;
        for (const c of shown.join('')) {
          assert.ok(text.includes(c), `${c} is missing from ${family}`);
        }
      }
      const fixed = faces.find((f) => f.family === 'Pokopon Gothic').text;
      for (const c of '設定開始終了Ｆ９残') {
        assert.ok(!fixed.includes(c), `${c}, shown in no fixed-pitch family, is in Pokopon Gothic`);
      }
    });

    for (const { family, text } of shippedFaces()) {
      test(`${family} draws its characters as ${original[family]} does`, async () => {
        const differing = await page.evaluate(
          async (shipped, installed, characters) => {
            await document.fonts.load(`24px "${shipped}"`, characters);
            const canvas = document.createElement('canvas');
            canvas.width = 40;
            canvas.height = 40;
            const context = canvas.getContext('2d', { willReadFrequently: true });
            const draw = (face, c) => {
              context.fillStyle = '#fff';
              context.fillRect(0, 0, 40, 40);
              context.fillStyle = '#000';
              context.font = `24px "${face}"`;
              context.fillText(c, 4, 30);
              return Array.from(context.getImageData(0, 0, 40, 40).data).join(',');
            };
            const blank = draw(shipped, '');
            const wrong = [];
            for (const c of characters) {
              const own = draw(shipped, c);
              if (c.trim() !== '' && own === blank) {
                wrong.push(`${c} (blank)`);
              } else if (own !== draw(installed, c)) {
                wrong.push(c);
              }
            }
            return wrong;
          },
          family,
          original[family],
          text,
        );
        assert.deepEqual(differing, []);
      });
    }

    test('every element that shows text names the shipped face last, before the generic family', async () => {
      const lists = await page.$$eval('#Form1, #Form1 *', (elements) =>
        elements
          .filter(
            (e) =>
              e.matches('input[type=text], button') ||
              [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== ''),
          )
          .map((e) => [e.id || e.parentElement.id, getComputedStyle(e).fontFamily]),
      );
      assert.ok(lists.length > 20, `${lists.length} elements show text`);
      for (const [id, list] of lists) {
        assert.match(list, /"Pokopon P Gothic", sans-serif$/, `${id}: ${list}`);
      }
    });

    test('the face has every character the page shows, its boxes too', async () => {
      const [{ text }] = shippedFaces();
      const shown = await page.evaluate(() => document.getElementById('Form1').textContent);
      await alt(page, 'Q');
      await page.waitForSelector('#YesNoBox[open]');
      const box = await page.$eval('#YesNoBox', (b) => b.textContent);
      await page.keyboard.press('Escape');
      const missing = [...new Set(shown + box)].filter((c) => c.trim() !== '' && !text.includes(c));
      assert.deepEqual(missing, []);
    });
  });
}

for (const name of browserNames) {
  describe(`a system without Japanese faces, in ${name}`, () => {
    const served = servedTo(name, pageFolder, { fonts: 'latin' });

    test('the page draws its texts in the shipped faces, each in the one of its pitch, the letters\' loaded before its first show', async () => {
      const page = await served.browser.newPage();
      await page.goto(served.server.url);
      await page.waitForSelector('#Form1[data-seed]');
      const status = () => page.evaluate(() => [...document.fonts].map((f) => `${f.family.replaceAll('"', '')} ${f.status}`));
      assert.ok((await status()).includes('Pokopon P Gothic loaded'), (await status()).join(', '));
      await page.evaluate(() => document.fonts.ready);
      assert.deepEqual(await status(), ['Pokopon P Gothic loaded', 'Pokopon Gothic loaded']);
      assert.deepEqual((await fontsFetched(page)).sort(), ['pokopon-gothic.woff2', 'pokopon-pgothic.woff2']);
      // A text's width in the element's own font list, and in the shipped face of its pitch alone
      // or in no Japanese face at all: each face's widths are its own.
      const widths = await page.evaluate(async () => {
        const context = document.createElement('canvas').getContext('2d');
        const out = [];
        for (const id of ['HizukeS', 'StartMessage', 'SetteiMenu', 'IntroPanel']) {
          const element = document.getElementById(id);
          const style = getComputedStyle(element);
          const text = element.querySelector(':scope > .caption')?.textContent ?? element.textContent;
          const size = `${style.fontWeight} ${style.fontSize}`;
          const width = (family) => {
            context.font = `${size} ${family}`;
            return context.measureText(text).width;
          };
          const face = style.fontFamily.includes('"Pokopon Gothic"') ? '"Pokopon Gothic"' : '"Pokopon P Gothic"';
          await document.fonts.load(`${size} ${face}`, text);
          out.push({ id, face, own: width(style.fontFamily), shipped: width(face), none: width('sans-serif') });
        }
        return out;
      });
      for (const { id, face, own, shipped, none } of widths) {
        assert.ok(Math.abs(own - shipped) < 0.01 && Math.abs(own - none) > 1, `${id}: ${own} ${shipped} ${none}`);
      }
      // The boards' labels in the fixed-pitch face, the rest in the proportional one.
      assert.deepEqual(
        widths.map(({ id, face }) => `${id} ${face}`),
        ['HizukeS "Pokopon Gothic"', 'StartMessage "Pokopon Gothic"', 'SetteiMenu "Pokopon P Gothic"', 'IntroPanel "Pokopon P Gothic"'],
      );
      await page.close();
    });
  });
}
