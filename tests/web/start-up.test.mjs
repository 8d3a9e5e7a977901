// Never a blank page: the page shows its form before any script has run and says it is loading
// where its module is late, and where the game
// cannot start (its module missing or cut short, its script missing, a trap while it starts, a
// sandboxed frame that keeps it from fetching its own files) it says so, with a button that loads
// it again.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, truncate, unlink, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { browserNames, launch } from './support/browsers.mjs';
import { pageFolder } from './support/folders.mjs';
import { startServer } from './support/page-server.mjs';

// Each case a copy of the built page, spoilt as it says; `open` is the file a player opens.
const cases = [
  { name: 'the module missing', spoil: (dir) => unlink(join(dir, 'pokopon.wasm')) },
  {
    name: 'the module cut short',
    spoil: async (dir) => truncate(join(dir, 'pokopon.wasm'), Math.floor((await readFile(join(dir, 'pokopon.wasm'))).length / 2)),
  },
  { name: 'the script missing', spoil: (dir) => unlink(join(dir, 'pokopon.js')) },
  {
    name: 'a frame sandboxed without allow-same-origin',
    spoil: (dir) => writeFile(join(dir, 'frame.html'), '<!doctype html><iframe sandbox="allow-scripts" src="index.html" width="600" height="400"></iframe>'),
    open: 'frame.html',
    says: 'allow-same-origin',
  },
  {
    name: 'a trap while the module starts',
    spoil: async (dir) => {
      const script = join(dir, 'pokopon.js');
      const trap = "Module.preRun = [function () { throw new WebAssembly.RuntimeError('unreachable'); }];\n";
      await writeFile(script, trap + (await readFile(script, 'utf8')));
    },
    says: '起動中にエラー',
  },
  // A script that never starts the module: the page is loading for as long as that lasts.
  { name: 'a module that has not come yet', spoil: (dir) => writeFile(join(dir, 'pokopon.js'), ''), loading: true },
];

let root;
before(async () => {
  root = await mkdtemp(join(tmpdir(), 'pokopon-start-up-'));
  await Promise.all(
    cases.map(async (c, i) => {
      c.folder = join(root, String(i));
      await cp(pageFolder, c.folder, { recursive: true });
      await c.spoil(c.folder);
      c.server = await startServer(c.folder);
    }),
  );
});
after(async () => {
  await Promise.all(cases.map((c) => c.server?.stop()));
  await rm(root, { recursive: true, force: true });
});

// The page's status line and whether its reload button is there, in the frame that holds it.
async function statusOf(page) {
  for (const frame of page.frames()) {
    const status = await frame
      .$eval('#PageStatus', (e) => ({
        text: e.textContent,
        reload: e.querySelector('#ReloadButton') !== null,
        shown: e.getBoundingClientRect().height > 0 && getComputedStyle(e).visibility !== 'hidden',
      }))
      .catch(() => null);
    if (status) return status;
  }
  return null;
}

for (const name of browserNames) {
  describe(`the page's start in ${name}`, () => {
    let browser;
    before(async () => {
      browser = await launch(name);
    });
    after(async () => browser?.close());

    for (const c of cases) {
      test(c.loading ? `${c.name}: it says it is loading` : `${c.name}: it says it cannot start, with a reload button`, async () => {
        const page = await browser.newPage();
        try {
          await page.goto(c.server.url + (c.open ?? ''));
          if (c.loading) {
            // The form is the page's own: it shows at once, and the line comes over it once the
            // module is late.
            assert.equal(await page.$eval('#KokubanS', (e) => !e.hidden && e.getBoundingClientRect().height > 0), true);
            let status = null;
            for (let tries = 0; tries < 200 && !status?.shown; ++tries) {
              status = await statusOf(page);
              await new Promise((resolve) => setTimeout(resolve, 50));
            }
            assert.deepEqual(status, { text: 'ぽこぽんを読み込んでいます…', reload: false, shown: true });
            return;
          }
          let status = null;
          for (let tries = 0; tries < 300 && !status?.reload; ++tries) {
            status = await statusOf(page);
            await new Promise((resolve) => setTimeout(resolve, 50));
          }
          assert.ok(status?.reload, `no reload button: ${JSON.stringify(status)}`);
          assert.equal(status.shown, true);
          assert.match(status.text, /^ぽこぽんを始められませんでした。/);
          if (c.says) assert.ok(status.text.includes(c.says), status.text);
        } finally {
          await page.close();
        }
      });
    }
  });
}
