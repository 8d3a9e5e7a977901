// The page's tones, read from the oscillators it makes on a stand-in AudioContext: none and no
// context until 叫び声 is ticked (the gesture that lets a page play), then the desktop's tones at
// their frequencies and lengths, one after another: the refusal's 800 Hz for 100 ms, each mole's
// two squeaks of the greeting, a whack's two 60 ms tones; and no tick is handled while a tone plays.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserNames } from './support/browsers.mjs';
import { pageFolder } from './support/folders.mjs';
import { enterSettings, openGame, results, startAndWaitForPlay, textOf } from './support/game.mjs';
import { servedTo } from './support/served.mjs';

// Put into the page before its scripts: an AudioContext that plays nothing and notes every
// oscillator, its frequency and when it starts and stops, on the page's clock.
function standInAudio() {
  const noted = { contexts: 0, tones: [] };
  window.pokoponAudio = noted;
  const node = () => ({ connect: (next) => next, disconnect() {} });
  class StandInContext {
    constructor() {
      noted.contexts += 1;
      this.state = 'running';
      this.destination = node();
    }
    get currentTime() {
      return performance.now() / 1000;
    }
    resume() {
      return Promise.resolve();
    }
    createGain() {
      const param = { value: 1, setValueAtTime() {}, linearRampToValueAtTime() {} };
      return { ...node(), gain: param };
    }
    createOscillator() {
      const tone = { type: 'sine', frequency: 0, start: null, stop: null };
      noted.tones.push(tone);
      return {
        ...node(),
        set type(value) {
          tone.type = value;
        },
        frequency: {
          set value(hz) {
            tone.frequency = hz;
          },
          setValueAtTime(hz) {
            tone.frequency = hz;
          },
        },
        start(at) {
          tone.start = at * 1000;
        },
        stop(at) {
          tone.stop = at * 1000;
        },
      };
    }
  }
  window.AudioContext = StandInContext;
  window.webkitAudioContext = StandInContext;
}

const tones = (page) =>
  page.evaluate(() =>
    window.pokoponAudio.tones.map((t) => ({
      type: t.type,
      hz: t.frequency,
      ms: Math.round(t.stop - t.start),
      start: t.start,
      stop: t.stop,
    })),
  );

for (const name of browserNames) {
  describe(`tones in ${name}`, () => {
    const served = servedTo(name, pageFolder);

    test('the desktop tones, one after another, once 叫び声 is ticked; no tick while one plays', async () => {
      const page = await openGame(served.browser, served.server.url, { seed: 31, before: `(${standInAudio})()` });
      await enterSettings(page, { count: 13 });
      assert.deepEqual(
        await page.evaluate(() => window.pokoponAudio),
        { contexts: 0, tones: [] },
        'no sound before 叫び声',
      );

      await page.click('#SakebiCheckBox');
      assert.equal(await page.evaluate(() => window.pokoponAudio.contexts), 1, 'the tick makes the context');
      await page.$eval('#PokCountEdit', (e) => {
        e.value = '';
      });
      await page.type('#PokCountEdit', '13');
      await page.click('#SetteiButton');
      assert.deepEqual(
        (await tones(page)).map(({ type, hz, ms }) => ({ type, hz, ms })),
        [{ type: 'sine', hz: 800, ms: 100 }],
        'the refusal',
      );

      // The panel is still open after the refusal.
      for (const [id, value] of [
        ['PokCountEdit', '4'],
        ['LimitTimeEdit', '10'],
      ]) {
        await page.$eval(`#${id}`, (e) => {
          e.value = '';
        });
        await page.type(`#${id}`, value);
      }
      await page.click('#SetteiButton');
      await page.waitForSelector('#SetteiPanel[hidden]');
      await startAndWaitForPlay(page, 10);
      const greeting = (await tones(page)).slice(1);
      assert.equal(greeting.length, 8, 'two squeaks for each of the four moles');
      greeting.forEach((tone, i) => {
        const [low, high, ms] = i % 2 === 0 ? [400, 600, 70] : [600, 1000, 40];
        assert.ok(tone.hz >= low && tone.hz < high && tone.ms === ms, `squeak ${i}: ${JSON.stringify(tone)}`);
        if (i % 2 === 1) {
          // Within the clock's grain: Firefox gives performance.now() in whole milliseconds.
          assert.ok(Math.abs(tone.start - greeting[i - 1].stop) < 3, 'the second squeak follows the first');
        }
      });

      // Keys until one whacks a mole.
      let whack = null;
      for (let i = 0; !whack && (await textOf(page, 'TimePanel')) !== '残り時間 = 1 秒'; ++i) {
        await page.keyboard.press(`Key${'FGHJBNMRTYUEIDKWOPASZ'[i % 21]}`);
        whack = await page.evaluate(() => {
          const key = window.pokoponProbe.keys.at(-1);
          return key.presents > 0 ? key.at : null;
        });
      }
      assert.ok(whack !== null, 'no key whacked a mole');
      const played = (await tones(page)).filter((t) => t.start >= whack - 1);
      assert.equal(played.length, 2, JSON.stringify(played));
      for (const tone of played) {
        assert.ok(tone.hz >= 100 && tone.hz < 600 && tone.ms === 60, JSON.stringify(tone));
      }
      const ticks = await page.evaluate(
        (from, to) => window.pokoponProbe.wakes.filter((w) => w.presents > 0 && w.start > from && w.start < to).length,
        whack,
        played[1].stop - 1,
      );
      assert.equal(ticks, 0, 'a tick was drawn while the whack tones played');
      await results(page);
      await page.close();
    });
  });
}
