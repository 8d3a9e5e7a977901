// The boards' word-wrapped labels in the page: the lines the shared breaker gives (those the
// Windows program shows), drawn as they are, none broken again by the browser and each whole
// within its label, at four device pixel ratios, in the installed face and in the shipped one.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { browserNames, launch } from './support/browsers.mjs';
import { pageFolder } from './support/folders.mjs';
import { openGame } from './support/game.mjs';
import { startServer } from './support/page-server.mjs';

const boards = {
  StartMessage: [
    '　これは、モグラたたきのゲームです。',
    '次々と現われるモグラさんたちの胸に表示',
    'されるアルファベットを、キーボードから',
    '入力してください。できるだけ速く正確に',
    '入力するほど得点がアップします。それで',
    'はがんばってね。',
  ],
  KohyoMessage: ['もっとタイピングの練習をしま', 'しょう。姿勢も正しくね。'],
};

// The lines a label's text is drawn in, as the browser laid them out: its characters grouped by
// the line box each lies in; and how far past the label's right edge the widest one reaches.
const drawnLines = (page, id) =>
  page.$eval(`#${id}`, (label) => {
    // The results board is hidden until a round ends: shown for the measuring, where it stands.
    for (let e = label; e; e = e.parentElement) {
      if (e.hidden || getComputedStyle(e).display === 'none') {
        e.hidden = false;
        e.style.display = 'flex';
      }
    }
    const text = label.querySelector('.caption').firstChild;
    const lines = [];
    let top = null;
    let overhang = -Infinity;
    const range = document.createRange();
    for (let i = 0; i < text.length; ++i) {
      if (text.data[i] === '\n') continue;
      range.setStart(text, i);
      range.setEnd(text, i + 1);
      const box = range.getBoundingClientRect();
      if (top === null || box.top > top + box.height / 2) {
        lines.push('');
        top = box.top;
      }
      lines[lines.length - 1] += text.data[i];
      overhang = Math.max(overhang, box.right - label.getBoundingClientRect().right);
    }
    return { given: text.data.split('\n'), lines, overhang };
  });

for (const name of browserNames) {
  describe(`the boards' lines in ${name}`, () => {
    let server;
    before(async () => {
      server = await startServer(pageFolder);
    });
    after(async () => {
      await server?.stop();
    });

    for (const fonts of [undefined, 'latin']) {
      for (const scale of [1, 1.25, 1.5, 2]) {
        test(`as on Windows, each whole, at ${scale * 100} % in the ${fonts ? 'shipped' : 'installed'} face`, async () => {
          const browser = await launch(name, { scale, fonts });
          try {
            const page = await openGame(browser, server.url);
            for (const [id, expected] of Object.entries(boards)) {
              const { given, lines, overhang } = await drawnLines(page, id);
              assert.deepEqual(given, expected, `${id}: the lines it is given`);
              assert.deepEqual(lines, expected, `${id}: the lines drawn`);
              assert.ok(overhang <= 0.01, `${id}: a line reaches ${overhang} px past the label`);
            }
          } finally {
            await browser.close();
          }
        });
      }
    }
  });
}
