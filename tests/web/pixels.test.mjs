// The playfield's sprites on the page are the desktop's pixels: for the same seed and client area
// the page's canvas, read back after each Timer1 tick of the show, equals the frame that the
// desktop's tools/pokopon-frames draws with the Linux platform (the shared GDI rasteriser) after
// the same tick, at 100 % and at 200 %. The show draws sprites only, no letters (those are each
// platform's text). The page's clock is stepped tick by tick, as the desktop's simulated clock.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { after, before, describe, test } from 'node:test';
import { browserNames, launch } from './support/browsers.mjs';
import { pageFolder, repository } from './support/folders.mjs';
import { alt, openGame } from './support/game.mjs';
import { startServer } from './support/page-server.mjs';
import { readPng } from './support/png.mjs';

const frames = join(repository, 'build/release/tools/pokopon-frames');
const clockSource = await readFile(new URL('support/clock.js', import.meta.url), 'utf8');
const seed = 21;
const everyTick = 3;
const lastTick = 330;

// FNV-1a over the RGB bytes of RGBA or RGB pixels: the page hashes its canvas as node hashes the
// desktop's frame.
function hashRgb(bytes, channels) {
  let hash = 0x811c9dc5;
  for (let i = 0; i < bytes.length; i += channels) {
    for (let c = 0; c < 3; ++c) {
      hash ^= bytes[i + c];
      hash = Math.imul(hash, 0x01000193) >>> 0;
    }
  }
  return hash;
}

// The desktop's frames after the show's ticks (greeting, opening, sweep), by tick.
async function desktopFrames(width, height, scale) {
  const out = await mkdtemp(join(tmpdir(), 'pokopon-frames-'));
  try {
    const ticks = [];
    for (let t = everyTick; t <= lastTick; t += everyTick) {
      ticks.push(t);
    }
    const { stdout } = await promisify(execFile)(
      frames,
      ['--width', width, '--height', height, '--scale', scale, '--seed', seed, '--ticks', ticks.join(','), '--out', out]
        .map(String),
      { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } },
    );
    const shown = new Map();
    const phases = new Set();
    for (const line of stdout.split('\n')) {
      const match = /^tick (\d+) (greeting|opening|sweep) .* -> (.+)$/.exec(line);
      if (match) {
        phases.add(match[2]);
      }
      if (match) {
        const png = await readPng(match[3]);
        shown.set(Number(match[1]), { hash: hashRgb(png.rgb, 3), png });
      }
    }
    assert.deepEqual([...phases], ['greeting', 'opening', 'sweep']);
    return shown;
  } finally {
    await rm(out, { recursive: true, force: true });
  }
}

for (const name of browserNames) {
  describe(`sprite pixels in ${name}`, () => {
    let server;
    before(async () => {
      server = await startServer(pageFolder);
    });
    after(async () => {
      await server?.stop();
    });

    for (const scale of [1, 2]) {
      test(`the show's frames equal the desktop's at ${scale * 100} %`, async (t) => {
        const browser = await launch(name, { width: 760, height: 720, scale });
        try {
          const page = await openGame(browser, server.url, { seed, before: clockSource });
          const area = await page.$eval('#ClientArea', (a) => ({ width: a.clientWidth, height: a.clientHeight }));
          const reference = await desktopFrames(area.width, area.height, scale);
          // The greeting, the opening and the sweep, each frame another picture of the moles.
          const distinct = new Set([...reference.values()].map((f) => f.hash)).size;
          assert.ok(distinct > 40, `the desktop's show had ${distinct} distinct frames of ${reference.size}`);

          await page.evaluate(() => window.pokoponClock.freeze());
          await alt(page, 'S');
          const hashes = await page.evaluate(
            (wanted, interval) => {
              const canvas = document.getElementById('DispImage');
              const context = canvas.getContext('2d');
              const out = {};
              const last = Math.max(...wanted);
              for (let tick = 1; tick <= last; ++tick) {
                window.pokoponClock.advance(interval);
                if (wanted.includes(tick)) {
                  const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
                  let hash = 0x811c9dc5;
                  for (let i = 0; i < data.length; i += 4) {
                    for (let c = 0; c < 3; ++c) {
                      hash ^= data[i + c];
                      hash = Math.imul(hash, 0x01000193) >>> 0;
                    }
                  }
                  out[tick] = { hash, width: canvas.width, height: canvas.height };
                }
              }
              return out;
            },
            [...reference.keys()],
            30,
          );
          const differing = [];
          for (const [tick, frame] of reference) {
            const own = hashes[tick];
            assert.deepEqual([own.width, own.height], [frame.png.width, frame.png.height], 'canvas size');
            if (own.hash !== frame.hash) {
              differing.push(tick);
            }
          }
          t.diagnostic(`${reference.size} frames of ${area.width}×${area.height} at ${scale}: ${differing.length} differ`);
          assert.deepEqual(differing, [], 'ticks whose canvas differs from the desktop frame');
          await page.close();
        } finally {
          await browser.close();
        }
      });
    }
  });
}
