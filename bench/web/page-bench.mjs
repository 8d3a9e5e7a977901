// The page in headless browsers, in one run: its first paint and its tab's memory beside a blank
// page with one canvas (Chromium), its first paint also beside its own elements written out as a
// plain page (what its text costs a browser without the module), and in each browser its clocks, its play tick and a key to the
// canvas, from whole 10-second rounds with twelve moles at character set 4 (play at 30 ms).
// Usage, after scripts/browser-test.sh has built the page and the blank page and installed
// puppeteer-core:   node bench/web/page-bench.mjs [first-paint runs] [rounds] [folder before]
// (rounds 0: first paints and memory only; a folder before: a build from before, whose first
// paints are taken beside the others').
//
// A probe put into the page before its scripts (tests/web/support/probe.js) takes the time of
// every present (putImageData) and of the task that made it: the clock's wake-ups, which run the
// timers' expiries, with when each was asked for, and key presses. The round's length is the time
// banner's: its first change (9 s left) is Timer2's first expiry, one second after play began; the
// results board comes with its tenth.
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch } from '../../tests/web/support/browsers.mjs';
import { blankFolder, pageFolder } from '../../tests/web/support/folders.mjs';
import { alt, enterSettings, openGame, results, textOf, waitForText } from '../../tests/web/support/game.mjs';
import { startServer } from '../../tests/web/support/page-server.mjs';

const paintRuns = Number(process.argv[2] ?? 11);
const rounds = Number(process.argv[3] ?? 3);
const beforeFolder = process.argv[4];

const sorted = (values) => [...values].sort((a, b) => a - b);
const median = (values) => {
  const s = sorted(values);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const percentile = (values, p) => {
  const s = sorted(values);
  return s[Math.min(s.length - 1, Math.max(0, Math.ceil((p / 100) * s.length) - 1))];
};
const ms = (v, digits = 2) => `${v.toFixed(digits)} ms`;
const us = (v) => `${(v * 1000).toFixed(0)} µs`;

// Before a page's scripts: the start board's first line is timed when it is first painted (the
// browser's element timing), in the game's page and in the plain page alike.
function markStartBoard() {
  new MutationObserver((records, observer) => {
    const line = document.querySelector('#HizukeS > .caption');
    if (line) {
      line.setAttribute('elementtiming', 'start-board');
      observer.disconnect();
    }
  }).observe(document, { subtree: true, childList: true });
}

// A mobile network: 150 ms a round trip, 1.6 Mbit/s down and 750 kbit/s up.
const mobileNetwork = {
  offline: false,
  latency: 150,
  downloadThroughput: 1.6e6 / 8,
  uploadThroughput: 750e3 / 8,
};

// The first paint that shows something, as the browser reports it, and the paint of the start
// board (none on the blank page), in a fresh browser whose CPU runs `rate` times slower than the
// machine's (DevTools' throttling, set before the page loads), over `network` where one is given.
async function firstPaint(url, rate, network) {
  const browser = await launch('chromium');
  try {
    const page = await browser.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    // The bytes that came over the network, as sent (gzipped where the server gzips).
    let bytes = 0;
    if (network) {
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', network);
      cdp.on('Network.loadingFinished', (event) => {
        bytes += event.encodedDataLength;
      });
    }
    await page.evaluateOnNewDocument(`(${markStartBoard})()`);
    await page.goto(url, { waitUntil: 'load' });
    const paints = await page.evaluate(() => {
      const seen = (type, wanted, time) =>
        new Promise((resolve) => {
          new PerformanceObserver((list) => {
            const entry = list.getEntries().find(wanted);
            if (entry) {
              resolve(time(entry));
            }
          }).observe({ type, buffered: true });
        });
      // The blank page has none; a page whose module makes it may not have it yet.
      const hasBoard = document.getElementById('HizukeS') !== null || document.querySelector('script[src="pokopon.js"]') !== null;
      return Promise.all([
        seen('paint', (e) => e.name === 'first-contentful-paint', (e) => e.startTime),
        hasBoard ? seen('element', (e) => e.identifier === 'start-board', (e) => e.renderTime || e.loadTime) : null,
      ]).then(([contentful, board]) => {
        // What had come over the network (headers and bodies as sent) when the board was painted.
        const at = board ?? contentful;
        const painted = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
          .filter((e) => e.responseEnd <= at)
          .reduce((sum, e) => sum + e.transferSize, 0);
        return { contentful, board, painted };
      });
    });
    // A first view: the page until its form is shown (the plain page's is from the start).
    if (paints.board !== null) {
      await page.waitForSelector('#Form1[data-seed]');
    }
    return { ...paints, bytes };
  } finally {
    await browser.close();
  }
}

// The game's page as it stands after its first show, written out as a plain page in a folder of
// its own with the page's style and fonts: the same elements, texts and faces, the canvas filled
// once by a line of script, and no module.
async function elementsAsPlainPage(url) {
  const browser = await launch('chromium');
  try {
    const page = await openGame(browser, url);
    const html = await page.evaluate(() => {
      const head = [...document.head.querySelectorAll('meta, title, link[rel=stylesheet], style')]
        .map((e) => e.outerHTML)
        .join('');
      const fill = `const c = document.getElementById('DispImage');
        const x = c.getContext('2d', { alpha: false });
        x.fillStyle = '#DDFFDD';
        x.fillRect(0, 0, c.width, c.height);`;
      const body = document.body.cloneNode(true);
      body.querySelectorAll('script, noscript').forEach((e) => e.remove());
      return `<!doctype html><html lang="ja"><head>${head}</head>${body.outerHTML.replace(
        '</body>',
        `<script>${fill}</script></body>`,
      )}</html>`;
    });
    const folder = await mkdtemp(join(tmpdir(), 'pokopon-plain-'));
    await cp(pageFolder, folder, { recursive: true });
    await rm(join(folder, 'service-worker.js'), { force: true });
    await writeFile(join(folder, 'index.html'), html);
    return folder;
  } finally {
    await browser.close();
  }
}

// Proportional set size of every renderer process of a browser showing one page, and the page's
// JavaScript heap; `play` runs on the page first.
async function memory(url, play) {
  const browser = await launch('chromium');
  try {
    const page = url === 'game' ? null : await browser.newPage();
    const shown = page ?? (await play(browser));
    if (page) {
      await page.goto(url, { waitUntil: 'load' });
    }
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const session = await browser.target().createCDPSession();
    const { processInfo } = await session.send('SystemInfo.getProcessInfo');
    let pss = 0;
    for (const p of processInfo.filter((info) => info.type === 'renderer')) {
      const rollup = await readFile(`/proc/${p.id}/smaps_rollup`, 'utf8');
      pss += Number(/^Pss:\s+(\d+) kB/m.exec(rollup)[1]);
    }
    const cdp = await shown.createCDPSession();
    await cdp.send('Performance.enable');
    const { metrics } = await cdp.send('Performance.getMetrics');
    const heap = metrics.find((m) => m.name === 'JSHeapUsedSize').value / 1024;
    return { pss: pss / 1024, heap: heap / 1024 };
  } finally {
    await browser.close();
  }
}

// Before the page's scripts: the times the time banner's text changes, and its text then.
function watchTimeBanner() {
  window.pokoponBanner = [];
  addEventListener('DOMContentLoaded', () => {
    const watch = () => {
      const banner = document.getElementById('TimePanel');
      if (!banner) {
        requestAnimationFrame(watch);
        return;
      }
      new MutationObserver(() => window.pokoponBanner.push({ at: performance.now(), text: banner.textContent })).observe(
        banner,
        { subtree: true, childList: true, characterData: true },
      );
    };
    watch();
  });
}

// One round: the Timer1 intervals and tick costs of its show and of its play, its length, and,
// when `typing`, each whacking key's time to the canvas.
async function round(browser, url, typing) {
  const page = await openGame(browser, url, { seed: 41, before: `(${watchTimeBanner})()` });
  await enterSettings(page, { count: 12, time: 10 });
  await page.waitForSelector('#SetteiPanel[hidden]');
  const startedAt = await page.evaluate(() => performance.now());
  await alt(page, 'S');
  await waitForText(page, 'TimePanel', '残り時間 = 9 秒');
  if (typing) {
    for (let i = 0; (await textOf(page, 'TimePanel')) !== '残り時間 = 1 秒'; ++i) {
      await page.keyboard.press(`Key${'FGHJBNMRTYUEIDKWOPASZ'[i % 21]}`);
      await new Promise((resolve) => setTimeout(resolve, 40));
    }
  }
  await results(page);
  const figures = await page.evaluate((from) => {
    const probe = window.pokoponProbe;
    const banner = window.pokoponBanner;
    const nine = banner.find((b) => b.text === '残り時間 = 9 秒').at;
    const end = banner.find((b) => b.text === '終わっちゃったよん。').at;
    // Play began one Timer2 interval before its first expiry.
    const playFrom = nine - 1000;
    // Timer1's expiries are due every 30 ms from the start, in the show and in play alike (set 4
    // plays at the show's interval, which the play tick leaves undisturbed); Timer2's fall 10 or 20
    // ms off that grid, or on it, in the same wake-up.
    const wakes = probe.wakes.filter((w) => w.start > from && w.start <= end + 1);
    const grid = wakes[0].due;
    const onGrid = (w) => {
      const off = (((w.due - grid) % 30) + 30) % 30;
      return off < 1.5 || off > 28.5;
    };
    // A wake-up that a browser gives a little early finds nothing due and asks again: the
    // expiry is the last wake-up for its slot of the grid.
    const bySlot = new Map();
    for (const w of wakes.filter(onGrid)) {
      bySlot.set(Math.round((w.due - grid) / 30), w);
    }
    const ticks = [...bySlot.values()];
    const intervals = { show: [], play: [] };
    const costs = { show: [], play: [] };
    for (let i = 0; i < ticks.length; ++i) {
      const part = ticks[i].start < playFrom ? 'show' : 'play';
      costs[part].push(ticks[i].end - ticks[i].start);
      if (i > 0 && (ticks[i - 1].start < playFrom) === (part === 'show')) {
        intervals[part].push(ticks[i].start - ticks[i - 1].start);
      }
    }
    const keys = probe.keys
      .filter((k) => k.presents > 0 && k.at > playFrom)
      .map((k) => ({ handled: k.lastPresent - k.at, fromEvent: k.lastPresent - k.stamp }));
    return { intervals, costs, length: end - nine + 1000, keys };
  }, startedAt);
  await page.close();
  return figures;
}

async function clocks(name, url) {
  const browser = await launch(name);
  try {
    const all = { show: [], play: [], costShow: [], costPlay: [], lengths: [], keys: [] };
    for (let i = 0; i < rounds; ++i) {
      const quiet = await round(browser, url, false);
      all.show.push(...quiet.intervals.show);
      all.play.push(...quiet.intervals.play);
      all.costShow.push(...quiet.costs.show);
      all.costPlay.push(...quiet.costs.play);
      all.lengths.push(quiet.length);
      const typed = await round(browser, url, true);
      all.lengths.push(typed.length);
      all.keys.push(...typed.keys);
    }
    return all;
  } finally {
    await browser.close();
  }
}

const blank = await startServer(blankFolder);
const game = await startServer(pageFolder);
const plainFolder = await elementsAsPlainPage(game.url);
const plain = await startServer(plainFolder);
const before = beforeFolder ? await startServer(beforeFolder) : null;
// The same folders gzipped, as a web server sends them over a mobile network.
const zipped = {
  blank: await startServer(blankFolder, { gzip: true }),
  plain: await startServer(plainFolder, { gzip: true }),
  ...(beforeFolder ? { before: await startServer(beforeFolder, { gzip: true }) } : {}),
  game: await startServer(pageFolder, { gzip: true }),
};
try {
  // The first paints at the CPU's speed and slowed six times (a low-end Chromebook or phone),
  // and on a mobile network, each page in turn, beside a build from before where one is given.
  const pages = { blank, plain, ...(before ? { before } : {}), game };
  const profiles = {
    'CPU ×1': { rate: 1, servers: pages },
    'CPU ×6': { rate: 6, servers: pages },
    'mobile network, gzip': { rate: 1, network: mobileNetwork, servers: zipped },
  };
  const paintsAt = {};
  for (const [profile, { rate, network, servers }] of Object.entries(profiles)) {
    paintsAt[profile] = Object.fromEntries(Object.keys(servers).map((name) => [name, []]));
    for (let i = 0; i < paintRuns; ++i) {
      for (const [name, server] of Object.entries(servers)) {
        paintsAt[profile][name].push(await firstPaint(server.url, rate, network));
      }
    }
  }
  const memories = { blank: [], started: [], played: [] };
  for (let i = 0; i < 3; ++i) {
    memories.blank.push(await memory(blank.url));
    memories.started.push(
      await memory('game', async (browser) => {
        const page = await openGame(browser, game.url);
        return page;
      }),
    );
    memories.played.push(
      await memory('game', async (browser) => {
        const page = await openGame(browser, game.url);
        await enterSettings(page, { count: 12, time: 10 });
        await alt(page, 'S');
        await results(page);
        return page;
      }),
    );
  }

  console.log(`| Chromium, medians of ${paintRuns} | ${Object.keys(pages).join(' | ')} | game / plain |`);
  console.log(`|---|${Object.keys(pages).map(() => '---|').join('')}---|`);
  for (const [what, key] of [
    ['first contentful paint', 'contentful'],
    ['start board painted', 'board'],
  ]) {
    for (const [profile, paints] of Object.entries(paintsAt)) {
      const medians = Object.fromEntries(
        Object.entries(paints).map(([name, values]) => [name, values[0][key] === null ? null : median(values.map((v) => v[key]))]),
      );
      console.log(
        `| ${what}, ${profile} | ${Object.values(medians).map((v) => (v === null ? '' : ms(v, 1))).join(' | ')} | ${(medians.game / medians.plain).toFixed(2)} |`,
      );
    }
  }
  const viewed = paintsAt['mobile network, gzip'];
  for (const [what, key] of [
    ['bytes come when the start board is painted, gzip', 'painted'],
    ["a first view's bytes (the form shown), gzip", 'bytes'],
  ]) {
    const bytes = Object.fromEntries(Object.entries(viewed).map(([name, values]) => [name, median(values.map((v) => v[key]))]));
    console.log(`| ${what} | ${Object.values(bytes).map((b) => `${b} B`).join(' | ')} | ${(bytes.game / bytes.plain).toFixed(2)} |`);
  }
  console.log('');
  console.log(`| Chromium, medians | blank page, one canvas | the game | game / blank |`);
  console.log('|---|---|---|---|');
  for (const [key, label] of [
    ['pss', "renderers' memory (PSS), MiB"],
    ['heap', 'JavaScript heap used, MiB'],
  ]) {
    const b = median(memories.blank.map((m) => m[key]));
    const s = median(memories.started.map((m) => m[key]));
    const p = median(memories.played.map((m) => m[key]));
    console.log(`| ${label}: started / after a round | ${b.toFixed(1)} | ${s.toFixed(1)} / ${p.toFixed(1)} | ${(s / b).toFixed(2)} / ${(p / b).toFixed(2)} |`);
  }

  console.log('');
  console.log(`| ${rounds} quiet and ${rounds} typed rounds | what | count | median (mean) | p99 | max |`);
  console.log('|---|---|---|---|---|---|');
  for (const name of rounds > 0 ? ['chromium', 'firefox'] : []) {
    const c = await clocks(name, game.url);
    const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;
    const row = (what, values, format) =>
      console.log(
        `| ${name} | ${what} | ${values.length} | ${format(median(values))} (mean ${format(mean(values))}) | ${format(percentile(values, 99))} | ${format(Math.max(...values))} |`,
      );
    row('Timer1 interval, show (30 ms)', c.show, (v) => ms(v, 3));
    row('Timer1 interval, play (30 ms)', c.play, (v) => ms(v, 3));
    row('tick handled, show', c.costShow, us);
    row('play tick handled', c.costPlay, us);
    row('key handled to its canvas present', c.keys.map((k) => k.handled), us);
    row('key event made to its canvas present', c.keys.map((k) => k.fromEvent), (v) => ms(v, 2));
    console.log(`| ${name} | 10-second rounds | ${c.lengths.length} | ${c.lengths.map((l) => l.toFixed(1)).join(', ')} ms | | |`);
  }
} finally {
  await blank.stop();
  await game.stop();
  await plain.stop();
  await before?.stop();
  for (const server of Object.values(zipped)) {
    await server.stop();
  }
  await rm(plainFolder, { recursive: true, force: true });
}
