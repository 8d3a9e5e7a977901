// WebKit for the page's tests: WebKitGTK's MiniBrowser on a private Xvfb screen, driven through
// Debian's WebKitWebDriver (webkit2gtk-driver) over the W3C WebDriver protocol, with the few
// commands the tests need. Both processes are the test's own, ended by their pids.
import { spawn } from 'node:child_process';
import { accessSync, constants, existsSync } from 'node:fs';
import { once } from 'node:events';
import { createServer } from 'node:net';
import { delimiter, join } from 'node:path';

// MiniBrowser is where Debian's libwebkit2gtk puts it, for this machine's architecture.
const miniBrowserCandidates = ['x86_64-linux-gnu', 'aarch64-linux-gnu', 'i386-linux-gnu', 'arm-linux-gnueabihf'].map(
  (arch) => `/usr/lib/${arch}/webkit2gtk-4.1/MiniBrowser`,
);

function onPath(name) {
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    try {
      accessSync(join(dir, name), constants.X_OK);
      return join(dir, name);
    } catch {
      // not in this folder
    }
  }
  return null;
}

// What is missing for WebKit here, or null where it can run.
export function webkitMissing() {
  if (!onPath('WebKitWebDriver')) return 'WebKitWebDriver (webkit2gtk-driver) is not installed';
  if (!onPath('Xvfb')) return 'Xvfb is not installed';
  if (!miniBrowserCandidates.some((path) => existsSync(path))) return 'MiniBrowser is not installed';
  return null;
}

async function freePort() {
  const server = createServer();
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address();
  server.close();
  await once(server, 'close');
  return port;
}

async function stopProcess(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const exited = once(child, 'exit');
  process.kill(child.pid, 'SIGTERM');
  await exited;
}

// A private X screen: Xvfb picks a free display number and writes it to the pipe on fd 3.
async function startScreen() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x860x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  const display = await new Promise((resolve, reject) => {
    let seen = '';
    xvfb.stdio[3].on('data', (chunk) => {
      seen += chunk;
      if (seen.includes('\n')) resolve(`:${seen.trim()}`);
    });
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended with ${code}`)));
  });
  return { display, stop: () => stopProcess(xvfb) };
}

// A MiniBrowser session: `call(method, path, body)` speaks WebDriver; `stop()` ends everything.
export async function launchWebKit() {
  const screen = await startScreen();
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    env: { ...process.env, DISPLAY: screen.display },
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  const base = `http://127.0.0.1:${port}`;
  const request = async (method, path, body) => {
    const response = await fetch(base + path, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${answer.value?.error}: ${answer.value?.message}`);
    return answer.value;
  };
  let session;
  try {
    for (let tries = 0; !session; ++tries) {
      try {
        session = await request('POST', '/session', {
          capabilities: {
            alwaysMatch: {
              'webkitgtk:browserOptions': {
                binary: miniBrowserCandidates.find((path) => existsSync(path)),
                args: ['--automation', '--geometry=1280x800'],
              },
            },
          },
        });
      } catch (error) {
        // The driver listens a moment after it starts.
        if (tries > 100 || !/fetch failed|ECONNREFUSED/.test(String(error.cause ?? error))) throw error;
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }
  } catch (error) {
    await stopProcess(driver);
    await screen.stop();
    throw error;
  }
  const id = session.sessionId;
  const call = (method, path, body) => request(method, `/session/${id}${path}`, body);
  return {
    call,
    goto: (url) => call('POST', '/url', { url }),
    // A function's body run in the page, with `args`; an async one's result is awaited.
    evaluate: (body, ...args) =>
      call('POST', '/execute/async', {
        script: `const done = arguments[arguments.length - 1];
          Promise.resolve((async function () { ${body} }).apply(null, Array.from(arguments).slice(0, -1)))
            .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
        args,
      }).then((result) => {
        if (result.error) throw new Error(result.error);
        return result.value;
      }),
    async click(selector) {
      const element = await call('POST', '/element', { using: 'css selector', value: selector });
      await call('POST', `/element/${Object.values(element)[0]}/click`, {});
    },
    // Keys pressed as a player presses them: each a string of key values, held together.
    async press(...chords) {
      for (const chord of chords) {
        const keys = [...chord];
        await call('POST', '/actions', {
          actions: [
            {
              type: 'key',
              id: 'keyboard',
              actions: [...keys.map((value) => ({ type: 'keyDown', value })), ...keys.reverse().map((value) => ({ type: 'keyUp', value }))],
            },
          ],
        });
      }
    },
    async waitFor(body, timeout = 30000) {
      const end = Date.now() + timeout;
      for (;;) {
        if (await this.evaluate(body)) return;
        if (Date.now() > end) throw new Error(`timed out waiting for: ${body}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    },
    async stop() {
      await call('DELETE', '').catch(() => {});
      await stopProcess(driver);
      await screen.stop();
    },
  };
}

// WebDriver's key value for Alt.
export const Alt = '\uE00A';
