// Starts support/server.mjs on a folder as a process of its own, so that a test can stop it (by
// its pid) while the browser keeps the page.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';

const script = fileURLToPath(new URL('server.mjs', import.meta.url));

// `gzip`: what is not compressed already is served gzipped, as a web server would.
export async function startServer(folder, { gzip = false } = {}) {
  const child = spawn(process.execPath, [script, folder, ...(gzip ? ['--gzip'] : [])], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const port = await new Promise((resolvePort, reject) => {
    let seen = '';
    child.stdout.on('data', (chunk) => {
      seen += chunk;
      const match = /port (\d+)/.exec(seen);
      if (match) {
        resolvePort(Number(match[1]));
      }
    });
    child.once('exit', (code) => reject(new Error(`the page server ended with ${code} before it listened`)));
  });
  let running = true;
  return {
    url: `http://127.0.0.1:${port}/`,
    pid: child.pid,
    async stop() {
      if (!running) {
        return;
      }
      running = false;
      const exited = once(child, 'exit');
      process.kill(child.pid, 'SIGTERM');
      await exited;
    },
  };
}
