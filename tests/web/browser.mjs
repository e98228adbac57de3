// What every browser test of the page needs: the page served from 127.0.0.1, the machine's own
// Chromium driven by puppeteer-core over a pipe (nothing is downloaded), and a few helpers that
// speak in the game's own terms: wait until the game runs, click or tap a point of the game's
// window, take a picture of the canvas and count the pixels two pictures differ in.
//   const run = await openGame({ pageFolder, chromium });  ...  await run.close();
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import pixelmatch from 'pixelmatch';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';
import { serveFolder } from './static_server.mjs';

// The game's save folder inside the page, under HOME, which the page keeps in IndexedDB.
export const saveFolder = '/home/web_user/.local/share/tarnavel-umbrane';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Prints "ok: ..." or "FAILED: ..." for each check and the closing "N passed, N failed" line.
export function reporter() {
  let passes = 0;
  let failures = 0;
  return {
    check(condition, what) {
      console.log(`${condition ? 'ok' : 'FAILED'}: ${what}`);
      condition ? ++passes : ++failures;
      return condition;
    },
    finish() {
      console.log(`${passes} passed, ${failures} failed`);
      return failures === 0 && passes > 0 ? 0 : 1;
    },
  };
}

// Starts the server on the page's folder and Chromium with one tab. `screen` is the size the
// browser reports for the screen (the game offers it in its settings); `window` the browser
// window's size, or `pageSize` the size of the page inside it; `viewport`, when given, the page's
// size as puppeteer emulates it (a phone's, say). Page errors (exceptions, console errors, dialogs, which are dismissed) collect in
// `errors`. `close()` ends both, whatever happened.
export async function openGame({ pageFolder, chromium, window = [1400, 900], pageSize, screen = '1280x720', viewport }) {
  const server = await serveFolder(pageFolder);
  const profile = mkdtempSync(join(tmpdir(), 'tu-chromium-'));
  const args = [
    `--window-size=${window[0]},${window[1]}`, `--screen-info={${screen}}`,
    // WebGL through SwiftShader: the software fallback must be asked for now.
    '--enable-unsafe-swiftshader',
    // The machine has no network: nothing may try to reach out.
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic', '--no-default-browser-check',
  ];
  // Chromium's sandbox refuses to start as root; anywhere else it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: chromium, headless: true, pipe: true, userDataDir: profile, args,
      defaultViewport: null, protocolTimeout: 60000,
    });
  } catch (error) {
    server.close();
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  const [page] = await browser.pages();
  if (viewport) await page.setViewport(viewport);
  if (pageSize) await resizePage(page, ...pageSize);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() !== 'error') return;
    const url = message.location()?.url;
    errors.push(url ? `${message.text()} (${url})` : message.text());
  });
  // An alert() would hold the page forever: note it and dismiss it.
  page.on('dialog', async (dialog) => { errors.push(`dialog: ${dialog.message()}`); await dialog.accept(); });
  const close = async () => {
    try { await browser.close(); } catch { browser.process()?.kill('SIGKILL'); }
    server.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { server, browser, page, errors, close, game: gameOn(page) };
}

// Resizes the browser's window so that the page inside it is width x height CSS pixels, as a
// player resizing the window does, and waits until the page has that size.
// A file of the save folder as the page's IndexedDB holds it (what survives a reload and what the
// next start reads), or null.
export function storedFile(page, name) {
  return page.evaluate((path) => new Promise((done) => {
    const request = indexedDB.open('/home/web_user');
    request.onerror = () => done(null);
    request.onsuccess = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return done(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(path);
      get.onsuccess = () => done(get.result ? new TextDecoder().decode(get.result.contents) : null);
      get.onerror = () => done(null);
      db.close();
    };
  }), `${saveFolder}/${name}`);
}

export async function resizePage(page, width, height) {
  const session = await page.createCDPSession();
  try {
    const { windowId } = await session.send('Browser.getWindowForTarget');
    for (let i = 0; i < 3; ++i) {
      const [inner, outer] = await page.evaluate(() => [[innerWidth, innerHeight], [outerWidth, outerHeight]]);
      if (inner[0] === width && inner[1] === height) return;
      await session.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'normal',
        width: width + outer[0] - inner[0], height: height + outer[1] - inner[1] } });
      await page.waitForFunction((w, h) => innerWidth === w && innerHeight === h, { timeout: 2000 }, width, height)
        .catch(() => {});
    }
    throw new Error(`the page could not be made ${width} x ${height}`);
  } finally {
    await session.detach();
  }
}

// The helpers for one tab that shows the game.
export function gameOn(page) {
  const frames = (n) => page.evaluate((count) => new Promise((done) => {
    let left = count;
    const tick = () => (--left > 0 ? requestAnimationFrame(tick) : done());
    requestAnimationFrame(tick);
  }), n);

  // Polls a function in the page until it returns something true or `ms` have passed; returns
  // its last value.
  const waitFor = async (fn, ms = 5000, ...args) => {
    let value;
    for (const end = Date.now() + ms; !(value = await page.evaluate(fn, ...args)) && Date.now() < end;) await sleep(50);
    return value;
  };

  // Navigates (or reloads) and waits until main has run (the shell marks it) and two more frames
  // have passed. Returns the milliseconds from navigation to that mark, -1 when it never came.
  // A first start (no settings saved yet) opens on how to play, which Escape leaves for the main
  // menu, as a player would, so every test starts from the main menu.
  const load = async (navigate) => {
    await navigate();
    await waitFor(() => performance.getEntriesByName('game-ready').length > 0, 15000);
    await frames(2);
    const ready = await page.evaluate(() => performance.getEntriesByName('game-ready')[0]?.startTime ?? -1);
    if ((await announced()).startsWith('How to play')) {
      await page.keyboard.press('Escape');
      await waitFor(() => document.getElementById('announcer')?.textContent.startsWith('Main menu'), 5000);
      // The pointer leads again: the keys' focus frame goes, as it would for a player's mouse.
      await page.mouse.move(0, 0);
      await frames(2);
    }
    return ready;
  };
  // What the page's live region says now: the line a screen reader reads out.
  const announced = () => page.evaluate(() => document.getElementById('announcer')?.textContent ?? '');

  // Where the canvas is in CSS pixels and how many canvas pixels make one CSS pixel.
  const canvasBox = () => page.evaluate(() => {
    const r = canvas.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height, sx: canvas.width / r.width, sy: canvas.height / r.height };
  });
  // A point of the game's window (canvas pixels) in CSS pixels of the page.
  const toPage = async (x, y) => {
    const box = await canvasBox();
    return { x: box.x + x / box.sx, y: box.y + y / box.sy };
  };

  // A click of the mouse at a point of the game's window, then three frames for its answer.
  const click = async (x, y, button = 'left') => {
    const at = await toPage(x, y);
    await page.mouse.move(at.x, at.y);
    await page.mouse.down({ button });
    await page.mouse.up({ button });
    await frames(3);
  };
  // A finger on a point of the game's window, lifted after `holdMs`, then three frames.
  const tap = async (x, y, holdMs = 0) => {
    const at = await toPage(x, y);
    await page.touchscreen.touchStart(at.x, at.y);
    if (holdMs > 0) await sleep(holdMs);
    await page.touchscreen.touchEnd();
    await frames(3);
  };

  // The canvas's own pixels, one picture pixel per canvas pixel (the picture is taken at the
  // page's device pixel ratio), saved under `name` in `folder` when both are given.
  const shot = async (name, folder) => {
    const box = await canvasBox();
    const png = await page.screenshot({ type: 'png', clip: { x: box.x, y: box.y, width: box.width, height: box.height } });
    if (name && folder) {
      mkdirSync(folder, { recursive: true });
      writeFileSync(join(folder, `${name}.png`), png);
    }
    return picture(PNG.sync.read(png));
  };
  // The whole page as a player sees it, saved.
  const pageShot = async (name, folder) => {
    mkdirSync(folder, { recursive: true });
    writeFileSync(join(folder, `${name}.png`), await page.screenshot({ type: 'png' }));
  };

  return { page, frames, waitFor, load, announced, canvasBox, toPage, click, tap, shot, pageShot };
}

// A decoded picture with `at(x, y)`, the [r, g, b, a] of a pixel (transparent black outside).
export function picture(png) {
  return {
    png, width: png.width, height: png.height,
    at(x, y) {
      if (x < 0 || y < 0 || x >= png.width || y >= png.height) return [0, 0, 0, 0];
      const i = (png.width * y + x) * 4;
      return [png.data[i], png.data[i + 1], png.data[i + 2], png.data[i + 3]];
    },
  };
}

function crop(pic, box) {
  const out = new PNG({ width: box.w, height: box.h });
  for (let y = 0; y < box.h; ++y)
    for (let x = 0; x < box.w; ++x) {
      const p = pic.at(box.x + x, box.y + y);
      out.data.set(p, (box.w * y + x) * 4);
    }
  return out;
}

// How many pixels of the box (the whole picture by default) differ between two pictures of the
// same size, by pixelmatch's perceptual measure (anti-aliased edges count too).
export function differing(a, b, box = { x: 0, y: 0, w: a.width, h: a.height }) {
  const [ca, cb] = [crop(a, box), crop(b, box)];
  return pixelmatch(ca.data, cb.data, null, box.w, box.h, { threshold: 0.1, includeAA: true });
}
