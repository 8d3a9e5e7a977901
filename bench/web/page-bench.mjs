// The page in headless Chromium beside a blank page with one canvas, in one run: time to first
// paint and the tab's memory. Usage (after scripts/browser-test.sh has made its folders and
// installed puppeteer-core):
//   node bench/web/page-bench.mjs [runs]
// Each first paint is a fresh browser, the blank page and the game interleaved, so that a busy
// machine weighs on both alike; figures are medians.
import { readdir, readFile } from 'node:fs/promises';
import { launch } from '../../tests/web/support/browsers.mjs';
import { blankFolder, pageFolder } from '../../tests/web/support/folders.mjs';
import { startServer } from '../../tests/web/support/page-server.mjs';

const runs = Number(process.argv[2] ?? 11);

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
};
export const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
};

// The first paint that shows something, as the browser reports it.
async function firstPaint(url) {
  const browser = await launch('chromium');
  try {
    const page = await browser.newPage();
    await page.goto(url, { waitUntil: 'load' });
    return await page.evaluate(
      () =>
        new Promise((resolve) => {
          new PerformanceObserver((list) => {
            const entry = list.getEntries().find((e) => e.name === 'first-contentful-paint');
            if (entry) {
              resolve(entry.startTime);
            }
          }).observe({ type: 'paint', buffered: true });
        }),
    );
  } finally {
    await browser.close();
  }
}

// Proportional set size of every renderer process of one browser showing `url`, and the page's
// JavaScript heap, 2 s after it has loaded.
async function memory(url) {
  const browser = await launch('chromium');
  try {
    const page = await browser.newPage();
    await page.goto(url, { waitUntil: 'load' });
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const session = await browser.target().createCDPSession();
    const { processInfo } = await session.send('SystemInfo.getProcessInfo');
    let pss = 0;
    for (const p of processInfo.filter((info) => info.type === 'renderer')) {
      const rollup = await readFile(`/proc/${p.id}/smaps_rollup`, 'utf8');
      pss += Number(/^Pss:\s+(\d+) kB/m.exec(rollup)[1]);
    }
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    const { metrics } = await cdp.send('Performance.getMetrics');
    const heap = metrics.find((m) => m.name === 'JSHeapUsedSize').value;
    return { pss, heap: heap / 1024 };
  } finally {
    await browser.close();
  }
}

const blank = await startServer(blankFolder);
const game = await startServer(pageFolder);
try {
  const paints = { blank: [], game: [] };
  const memories = { blank: [], game: [] };
  for (let i = 0; i < runs; ++i) {
    paints.blank.push(await firstPaint(blank.url));
    paints.game.push(await firstPaint(game.url));
  }
  for (let i = 0; i < 3; ++i) {
    memories.blank.push(await memory(blank.url));
    memories.game.push(await memory(game.url));
  }
  const fmt = (v, unit) => `${v.toFixed(1)} ${unit}`;
  const paintBlank = median(paints.blank);
  const paintGame = median(paints.game);
  console.log(`| measure (Chromium, ${runs} runs) | blank page, one canvas | the game | game / blank |`);
  console.log('|---|---|---|---|');
  console.log(`| first contentful paint | ${fmt(paintBlank, 'ms')} | ${fmt(paintGame, 'ms')} | ${(paintGame / paintBlank).toFixed(2)} |`);
  for (const [key, label] of [
    ['pss', 'renderers\' memory (PSS)'],
    ['heap', 'JavaScript heap used'],
  ]) {
    const b = median(memories.blank.map((m) => m[key]));
    const g = median(memories.game.map((m) => m[key]));
    console.log(`| ${label} | ${fmt(b / 1024, 'MiB')} | ${fmt(g / 1024, 'MiB')} | ${(g / b).toFixed(2)} |`);
  }
  console.log(`files: ${(await readdir(pageFolder)).join(' ')}`);
} finally {
  await blank.stop();
  await game.stop();
}
