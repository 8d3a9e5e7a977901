// A describe block's page server and browser: started before its tests, ended after them.
import { after, before } from 'node:test';
import { launch } from './browsers.mjs';
import { startServer } from './page-server.mjs';

// The returned object gets `server` and `browser` once the block's tests run.
export function servedTo(name, folder, options) {
  const served = {};
  before(async () => {
    served.server = await startServer(folder);
    served.browser = await launch(name, options);
  });
  after(async () => {
    await served.browser?.close();
    await served.server?.stop();
  });
  return served;
}
