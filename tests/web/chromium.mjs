// Starts headless Chromium and talks to one page through the DevTools protocol over a pipe
// (--remote-debugging-pipe: JSON messages ending in NUL on file descriptors 3 and 4), so neither a
// WebSocket client nor a debugging port is needed.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export async function startChromium(executable, { width, height, screen }) {
  const profile = mkdtempSync(join(tmpdir(), 'tu-chromium-'));
  const flags = [
    '--headless=new', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
    `--window-size=${width},${height}`, `--screen-info={${screen}}`,
    // WebGL through SwiftShader: the software fallback must be asked for now.
    '--enable-unsafe-swiftshader',
    // The machine has no network: nothing may try to reach out.
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic', '--no-default-browser-check',
  ];
  // Chromium's sandbox refuses to start as root; anywhere else it stays on.
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const child = spawn(executable, [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (chunk) => { stderr += chunk; });
  const toBrowser = child.stdio[3];
  const fromBrowser = child.stdio[4];

  let nextId = 1;
  const pending = new Map();
  const listeners = [];
  let buffered = '';
  fromBrowser.on('data', (chunk) => {
    buffered += chunk.toString('utf8');
    let end;
    while ((end = buffered.indexOf('\0')) >= 0) {
      const message = JSON.parse(buffered.slice(0, end));
      buffered = buffered.slice(end + 1);
      if (message.id && pending.has(message.id)) {
        const { resolve, reject, method } = pending.get(message.id);
        pending.delete(message.id);
        if (message.error) reject(new Error(`${method}: ${message.error.message}`));
        else resolve(message.result);
      } else if (message.method) {
        for (const listener of listeners) listener(message);
      }
    }
  });
  const exited = new Promise((resolve) => child.on('exit', resolve));
  exited.then(() => {
    for (const { reject, method } of pending.values()) reject(new Error(`${method}: Chromium exited\n${stderr}`));
  });

  const send = (method, params = {}, sessionId) =>
    new Promise((resolve, reject) => {
      const id = nextId++;
      pending.set(id, { resolve, reject, method });
      toBrowser.write(JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) }) + '\0');
    });

  // A new tab of the same browser (same profile, so the same storage), driven as `page` is.
  const openPage = async () => {
    const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
    return {
      send: (method, params) => send(method, params, sessionId),
      // Resolves with the first event of that name for this page from now on.
      next: (method) => new Promise((resolve) => {
        const listener = (message) => {
          if (message.sessionId === sessionId && message.method === method) {
            listeners.splice(listeners.indexOf(listener), 1);
            resolve(message.params);
          }
        };
        listeners.push(listener);
      }),
      onEvent: (listener) => listeners.push((message) => message.sessionId === sessionId && listener(message)),
      // The value of a JavaScript expression in the page (awaited when it is a promise).
      evaluate: async (expression) => {
        const { result, exceptionDetails } = await send('Runtime.evaluate',
            { expression, awaitPromise: true, returnByValue: true }, sessionId);
        if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
        return result.value;
      },
    };
  };
  const page = await openPage();
  const close = async () => {
    try { await send('Browser.close'); } catch { child.kill('SIGKILL'); }
    await exited;
    rmSync(profile, { recursive: true, force: true });
  };
  return { page, openPage, send, close };
}
