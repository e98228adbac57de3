// The page as an installable app that plays offline: its title, description, favicon and web app
// manifest (with icons the browser accepts), its files served compressed, the service worker that
// keeps them for the version (a new one replaces the old cache), and a game played after the
// network is gone.
// Usage: node offline_test.mjs <page-folder> <screenshot-folder> <chromium> <version>
import { cpSync, mkdtempSync, readFileSync, rmSync, unlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PNG } from 'pngjs';
import { differing, openGame, reporter } from './browser.mjs';

const [pageFolder, shotFolder, chromium, version] = process.argv.slice(2);
const { check, finish } = reporter();
// A copy of the page, so that a new version of it can be laid out under the same address.
const folder = mkdtempSync(join(tmpdir(), 'tu-page-'));
cpSync(pageFolder, folder, { recursive: true });
const run = await openGame({ pageFolder: folder, chromium, pageSize: [800, 600] });
const { page, game, server } = run;
const get = (path) => page.evaluate(async (p) => {
  const response = await fetch(p, { cache: 'no-store' });
  return { status: response.status, type: response.headers.get('content-type'),
           body: Array.from(new Uint8Array(await response.arrayBuffer())) };
}, path);
const cacheNames = () => page.evaluate(() => caches.keys());
const cached = (name) => page.evaluate(async (n) => (await (await caches.open(n)).keys()).map((r) => new URL(r.url).pathname), name);

try {
  check(await game.load(() => page.goto(server.url)) > 0, 'the game runs');
  const head = await page.evaluate(() => ({
    title: document.title, description: document.querySelector('meta[name=description]')?.content,
    version: document.querySelector('meta[name=version]')?.content,
    manifest: document.querySelector('link[rel=manifest]')?.href,
  }));
  check(head.title === 'Tarnavel Umbrane' && head.description?.length > 40,
        `the page has a title and a description ("${head.title}": "${head.description}")`);
  check(head.version === version, `the page names the game's version (${head.version})`);

  const favicon = await get('/favicon.ico');
  check(favicon.status === 200 && favicon.type === 'image/x-icon' && favicon.body.slice(0, 4).join() === '0,0,1,0',
        `/favicon.ico is an icon (${favicon.status}, ${favicon.type})`);

  const manifestFile = await get(head.manifest);
  const manifest = JSON.parse(Buffer.from(manifestFile.body).toString('utf8'));
  check(manifestFile.type === 'application/manifest+json' && manifest.name === 'Tarnavel Umbrane' &&
        manifest.display === 'standalone' && /^#[0-9a-f]{6}$/i.test(manifest.theme_color) && manifest.start_url === './',
        `the web app manifest names the game, opens it standalone, with a theme colour (${JSON.stringify(manifest).slice(0, 160)}…)`);
  for (const icon of manifest.icons) {
    const file = await get(icon.src);
    const png = PNG.sync.read(Buffer.from(file.body));
    check(`${png.width}x${png.height}` === icon.sizes, `the manifest's icon ${icon.src} is ${icon.sizes} (${png.width} x ${png.height})`);
  }
  // The file the game's icon is made from, at 256 x 256: the large icon is that picture, grown.
  const gameIcon = PNG.sync.read(readFileSync(new URL('../../data/icons/256x256/tarnavel-umbrane.png', import.meta.url)));
  const large = PNG.sync.read(Buffer.from((await get('icon-512.png')).body));
  const at = (png, x, y) => Array.from(png.data.subarray((png.width * y + x) * 4, (png.width * y + x) * 4 + 4));
  const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 24);
  check([[128, 128], [40, 128], [200, 60]].every(([x, y]) => near(at(gameIcon, x, y), at(large, 2 * x, 2 * y))),
        'the large icon is made from the game\'s icon');

  // What the browser itself says about installing the page.
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0,
        `the browser finds the page installable${installabilityErrors.length ? ': ' + JSON.stringify(installabilityErrors) : ''}`);
  await session.detach();

  const compressed = new Set(server.requests.filter((r) => /^GET \/index\.(wasm|data|js) (br|gzip)$/.test(r)));
  check(new Set([...compressed].map((r) => r.split(' ')[1])).size === 3, `the game's files came compressed (${[...compressed].join(', ')})`);

  // The service worker keeps every file of the page, under the version's name.
  check(await game.waitFor(() => !!navigator.serviceWorker.controller, 15000), 'a service worker looks after the page');
  const [first] = await cacheNames();
  const files = first ? await cached(first) : [];
  const needed = ['/', '/index.html', '/index.js', '/index.wasm', '/index.data', '/manifest.webmanifest', '/favicon.ico',
                  '/icon-192.png', '/icon-512.png'];
  check(first?.startsWith(`tarnavel-umbrane-${version}-`) && needed.every((f) => files.includes(f)),
        `its cache ${first} holds the page's files (${files.join(' ')})`);

  // A new version of the page: the service worker differs, so the browser installs it, and its
  // cache replaces the old one.
  const worker = join(folder, 'service-worker.js');
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(/(const cacheName = 'tarnavel-umbrane-[^']*)'/, "$1-next'"));
  for (const suffix of ['.gz', '.br']) try { unlinkSync(worker + suffix); } catch { /* not made */ }
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  const replaced = await game.waitFor(async (old) => {
    const names = await caches.keys();
    return names.length === 1 && names[0] === `${old}-next` ? names : null;
  }, 15000, first);
  check(!!replaced && (await cached(`${first}-next`)).length === files.length,
        `a new version's cache replaces the old one (${replaced || (await cacheNames()).join(', ')})`);

  // The network goes: the browser is offline and the server is gone. The page comes back all the
  // same, and plays.
  await page.setOfflineMode(true);
  server.close();
  const before = server.requests.length;
  const offlineMs = await game.load(() => page.reload());
  check(offlineMs > 0, `offline, the page loads again and the game runs, ${Math.round(offlineMs)} ms after the reload`);
  const menu = await game.shot('offline-01-main-menu', shotFolder);
  await game.click(400, 268); // "Play"
  const play = await game.shot('offline-02-play', shotFolder);
  check(differing(menu, play) > 1000, 'offline, Play shows the play screen');
  check(server.requests.length === before, 'nothing reached the server meanwhile');
  check(run.errors.length === 0, `no error in the page${run.errors.length ? ': ' + run.errors.join('; ') : ''}`);
} catch (error) {
  check(false, `the run went through: ${error.stack || error}`);
} finally {
  await run.close();
  rmSync(folder, { recursive: true, force: true });
}
process.exit(finish());
