// The browsers the page is tested in: Debian's chromium and firefox-esr, found on PATH (or named
// by CHROMIUM and FIREFOX), both headless, each with a profile of its own that is thrown away.
// POKOPON_BROWSERS (a comma-separated list, of these and webkit) narrows the choice.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

function onPath(names) {
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of names) {
      const path = join(dir, name);
      try {
        accessSync(path, constants.X_OK);
        return path;
      } catch {
        // not in this folder
      }
    }
  }
  throw new Error(`none of ${names.join(', ')} is on PATH (scripts/install-deps.sh installs them)`);
}

// Chromium refuses to start as root with its sandbox on; the players are not root.
const asRoot = process.getuid?.() === 0;

const kinds = {
  chromium: () => ({
    browser: 'chrome',
    executablePath: process.env.CHROMIUM || onPath(['chromium', 'chromium-browser']),
    headless: true,
    args: [
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-quic',
      '--no-first-run',
      // A tab in the background keeps its timers: the tests and benchmarks measure the page's.
      '--disable-background-timer-throttling',
      '--disable-renderer-backgrounding',
      '--autoplay-policy=user-gesture-required',
      ...(asRoot ? ['--no-sandbox'] : []),
    ],
  }),
  firefox: () => ({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || onPath(['firefox-esr', 'firefox']),
    headless: true,
    extraPrefsFirefox: {
      // The page may not play sound before a key or a click, as in a player's browser.
      'media.autoplay.default': 5,
      'media.autoplay.blocking_policy': 2,
    },
  }),
};

const wanted = (process.env.POKOPON_BROWSERS ?? 'chromium,firefox,webkit')
  .split(',')
  .map((name) => name.trim())
  .filter(Boolean);
for (const name of wanted) {
  if (!kinds[name] && name !== 'webkit') {
    throw new Error(`POKOPON_BROWSERS names ${name}; known: ${[...Object.keys(kinds), 'webkit'].join(', ')}`);
  }
}
// The browsers puppeteer drives; WebKit's tests drive MiniBrowser over WebDriver (support/webkit.mjs).
export const browserNames = wanted.filter((name) => name !== 'webkit');
export const webkitWanted = wanted.includes('webkit');

const fontConfigs = {
  unhinted: fileURLToPath(new URL('unhinted-fonts.conf', import.meta.url)),
  latin: fileURLToPath(new URL('latin-fonts.conf', import.meta.url)),
};

// `fonts`: 'unhinted', faces drawn from their outlines alone, so that two files of one face
// compare; 'latin', a system with no Japanese face. The system's own unless told.
export async function launch(name, { width = 1280, height = 800, scale = 1, fonts } = {}) {
  const options = kinds[name]();
  options.defaultViewport = { width, height, deviceScaleFactor: scale };
  if (fonts) {
    options.env = { ...process.env, FONTCONFIG_FILE: fontConfigs[fonts] };
    if (fonts === 'unhinted' && name === 'chromium') {
      options.args.push('--font-render-hinting=none');
    }
  }
  return puppeteer.launch(options);
}
