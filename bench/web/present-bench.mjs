// What a present costs the page in headless Chromium: from the picture handed over (the ImageData
// made) to the end of putImageData, for each present of a round's show, from its start to the time
// banner (the greeting, the opening and the sweep, which presents the whole field), at 1280×800 at
// 100 % and 1920×1080 at 200 %, with the CPU at its speed and slowed six times (a low-end
// Chromebook or phone: DevTools' CPU throttling). Given a second folder, a build from before, it
// runs both side by side, interleaved.
// Usage, after scripts/browser-test.sh has built the page and installed puppeteer-core:
//   node bench/web/present-bench.mjs [runs] [folder before]
import { launch } from '../../tests/web/support/browsers.mjs';
import { pageFolder } from '../../tests/web/support/folders.mjs';
import { alt, openGame, waitShown } from '../../tests/web/support/game.mjs';
import { startServer } from '../../tests/web/support/page-server.mjs';

const runs = Number(process.argv[2] ?? 7);
const beforeFolder = process.argv[3];

const median = (values) => {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// Before the page's scripts: each present's area and its cost, taken from the moment its picture
// is made (createImageData, or an ImageData over the module's memory) to the end of its put.
function watchPresents() {
  const now = () => performance.now();
  const presents = [];
  window.pokoponPresents = presents;
  let handed = 0;
  const create = CanvasRenderingContext2D.prototype.createImageData;
  CanvasRenderingContext2D.prototype.createImageData = function (...args) {
    handed = now();
    return create.apply(this, args);
  };
  const Made = window.ImageData;
  window.ImageData = class extends Made {
    constructor(...args) {
      handed = now();
      super(...args);
    }
  };
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
    const result = put.call(this, image, ...rest);
    const area = rest.length === 6 ? rest[4] * rest[5] : image.width * image.height;
    presents.push({ area, cost: now() - handed });
    return result;
  };
}

// One fresh tab: the page loaded, the CPU slowed to `rate`, a round started, its show's presents.
async function show(browser, url, rate) {
  const game = await openGame(browser, url, { before: `(${watchPresents})()` });
  const session = await game.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate });
  await game.evaluate(() => {
    window.pokoponPresents.length = 0;
  });
  await alt(game, 'S');
  await waitShown(game, 'TimePanel', 120000);
  const presents = await game.evaluate(() => window.pokoponPresents);
  await game.close();
  const largest = presents.reduce((a, b) => (b.area > a.area || (b.area === a.area && b.cost > a.cost) ? b : a));
  return { largest, total: presents.reduce((sum, p) => sum + p.cost, 0), count: presents.length };
}

const builds = [{ name: 'this build', server: await startServer(pageFolder) }];
if (beforeFolder) {
  builds.unshift({ name: 'before', server: await startServer(beforeFolder) });
}
try {
  console.log(`| ${runs} runs each, medians | build | largest present | its cost | all the show's presents (count) |`);
  console.log('|---|---|---|---|---|');
  for (const screen of [
    { width: 1280, height: 800, scale: 1 },
    { width: 1920, height: 1080, scale: 2 },
  ]) {
    const browser = await launch('chromium', screen);
    try {
      for (const rate of [1, 6]) {
        const samples = new Map(builds.map((b) => [b.name, []]));
        for (let i = 0; i < runs; ++i) {
          for (const b of builds) {
            samples.get(b.name).push(await show(browser, b.server.url, rate));
          }
        }
        for (const b of builds) {
          const s = samples.get(b.name);
          const area = median(s.map((x) => x.largest.area));
          const side = `${screen.width}×${screen.height} at ${screen.scale * 100} %, CPU ×${rate}`;
          console.log(
            `| ${side} | ${b.name} | ${(area / 1e6).toFixed(2)} Mpx | ${median(s.map((x) => x.largest.cost)).toFixed(2)} ms | ${median(s.map((x) => x.total)).toFixed(1)} ms (${median(s.map((x) => x.count))}) |`,
          );
        }
      }
    } finally {
      await browser.close();
    }
  }
} finally {
  for (const b of builds) {
    await b.server.stop();
  }
}
