// Driving the page as a player does, in the ways docs/web.md describes: loading it with a seed,
// the menus' Alt keys, the settings panel, waiting for play and reading the boards.
import { readFile } from 'node:fs/promises';

const probeSource = await readFile(new URL('probe.js', import.meta.url), 'utf8');

// A new tab on the page, with the probe in it, ready for a player (fonts loaded, form shown).
export async function openGame(browser, url, { seed = 1, before } = {}) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(probeSource);
  if (before) {
    await page.evaluateOnNewDocument(before);
  }
  // The leave-page question the page asks once a player has touched it.
  page.on('dialog', (dialog) => dialog.accept().catch(() => {}));
  await page.goto(`${url}?seed=${seed}`);
  await page.waitForSelector('#Form1[data-seed]');
  return page;
}

export async function alt(page, letter) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(`Key${letter}`);
  await page.keyboard.up('Alt');
}

export const shown = (page, id) =>
  page.$eval(`#${id}`, (element) => !element.hidden && getComputedStyle(element).display !== 'none');

export const textOf = (page, id) => page.$eval(`#${id}`, (element) => element.textContent);

export async function waitForText(page, id, text, timeout = 30000) {
  await page.waitForFunction(
    (selector, wanted) => document.querySelector(selector)?.textContent === wanted,
    { timeout, polling: 20 },
    `#${id}`,
    text,
  );
}

export async function waitShown(page, id, timeout = 30000) {
  await page.waitForFunction(
    (selector) => {
      const element = document.querySelector(selector);
      return element && !element.hidden;
    },
    { timeout, polling: 20 },
    `#${id}`,
  );
}

// Opens the panel, types the entries, chooses a character set and confirms with Alt+Y.
export async function enterSettings(page, { count, time, item }) {
  await alt(page, 'C');
  await waitShown(page, 'SetteiPanel');
  for (const [id, value] of [
    ['PokCountEdit', count],
    ['LimitTimeEdit', time],
  ]) {
    if (value !== undefined) {
      await page.$eval(`#${id}`, (edit) => {
        edit.value = '';
      });
      await page.type(`#${id}`, String(value));
    }
  }
  if (item !== undefined) {
    await page.click(`#RadioItem${item}`);
  }
  await alt(page, 'Y');
}

// Starts a round with Alt+S and waits until keys count for certain: the time banner one second
// down from the round's length.
export async function startAndWaitForPlay(page, seconds) {
  await alt(page, 'S');
  await waitForText(page, 'TimePanel', `残り時間 = ${seconds - 1} 秒`);
}

// The results board's figures once the round is over.
export async function results(page, timeout = 30000) {
  await waitShown(page, 'KokubanE', timeout);
  const points = Number(/^(\d+)ポイント$/.exec(await textOf(page, 'SeisekiData'))[1]);
  const misses = Number(/^(\d+)回$/.exec(await textOf(page, 'MisstouchData'))[1]);
  return { points, misses };
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
