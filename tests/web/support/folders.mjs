// Where the tests find what they load: the built page, and the folder made from the blank page
// with the page's fonts and offline files (scripts/browser-test.sh makes both).
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const repository = fileURLToPath(new URL('../../..', import.meta.url));
export const pageFolder = resolve(repository, process.env.POKOPON_WEB ?? 'out/web');
export const singleFileFolder = resolve(repository, process.env.POKOPON_WEB_SINGLE ?? 'out/web-single');
export const blankFolder = resolve(repository, process.env.POKOPON_WEB_BLANK ?? 'build/web-blank');
