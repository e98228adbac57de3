// Two tabs of the game share the browser's storage. Tab A solves two words (the storage holds a
// best of 2), then tab B, started before A saved anything, solves one: the storage still holds 2,
// B's own file follows it, and after a reload B reads 2. Then the storage's quota drops to one
// byte: a save the storage refuses is told as on the desktop, in the console and on the screen.
// Usage: node saves_test.mjs <page-folder> <chromium>
import { startChromium } from './chromium.mjs';
import { decodePng } from './png.mjs';
import { serveFolder } from './static_server.mjs';

const [pageFolder, chromium] = process.argv.slice(2);
const saveFolder = '/home/web_user/.local/share/tarnavel-umbrane';
let failures = 0;
let passes = 0;
function check(condition, what) {
  console.log(`${condition ? 'ok' : 'FAILED'}: ${what}`);
  condition ? ++passes : ++failures;
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `probe` until it gives something `accept` takes or `ms` have passed; returns its last value.
async function waitUntil(probe, accept, ms = 10000) {
  let value = await probe();
  for (const end = Date.now() + ms; !accept(value) && Date.now() < end; value = await probe()) await sleep(50);
  return value;
}
const frames = (tab, n) => tab.evaluate(`new Promise((done) => { let left = ${n};
  const tick = () => (--left > 0 ? requestAnimationFrame(tick) : done()); requestAnimationFrame(tick); })`);

async function load(tab, url) {
  const loaded = tab.next('Page.loadEventFired');
  await tab.send(url ? 'Page.navigate' : 'Page.reload', url ? { url } : { ignoreCache: true });
  await loaded;
  await waitUntil(() => tab.evaluate("performance.getEntriesByName('game-ready').length > 0"), Boolean);
  await frames(tab, 2);
}
// Game coordinates to page coordinates (the canvas may sit anywhere and be scaled).
async function pointer(tab, type, x, y) {
  const r = await tab.evaluate(`(() => { const r = canvas.getBoundingClientRect();
    return { x: r.x, y: r.y, sx: r.width / canvas.width, sy: r.height / canvas.height }; })()`);
  await tab.send('Input.dispatchMouseEvent', { type, x: r.x + x * r.sx, y: r.y + y * r.sy,
                                               button: type === 'mouseMoved' ? 'none' : 'left', clickCount: 1 });
}
async function click(tab, x, y) {
  for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased']) await pointer(tab, type, x, y);
  await frames(tab, 3);
}
const keyCodes = { ArrowUp: 38, ArrowLeft: 37, ArrowRight: 39, Enter: 13, Escape: 27, F11: 122 };
async function key(tab, name) {
  const event = { key: name, code: name, windowsVirtualKeyCode: keyCodes[name], nativeVirtualKeyCode: keyCodes[name] };
  await tab.send('Input.dispatchKeyEvent', { type: 'keyDown', ...event });
  await tab.send('Input.dispatchKeyEvent', { type: 'keyUp', ...event });
  await frames(tab, 2);
}
// A save file as the tab's game sees it (its memory), or null.
const inMemory = (tab, name) => tab.evaluate(`(() => { try {
  return new TextDecoder().decode(Module.FS.readFile('${saveFolder}/${name}')); } catch (e) { return null; } })()`);
// A save file as IndexedDB holds it (what the next start reads), or null.
const stored = (tab, name) => tab.evaluate(`new Promise((done) => {
  const request = indexedDB.open('/home/web_user');
  request.onerror = () => done(null);
  request.onsuccess = () => {
    const db = request.result;
    if (!db.objectStoreNames.contains('FILE_DATA')) return done(null);
    const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('${saveFolder}/${name}');
    get.onsuccess = () => done(get.result ? new TextDecoder().decode(get.result.contents) : null);
    get.onerror = () => done(null);
    db.close();
  };
})`);

// Solves the word with the keys, as an odometer over the first two light cells (a level-1 word
// has two, of three or four letters: at most 19 of its 20 attempts), until the best score saved
// in the tab's memory is no longer `before`. The focus is on the first cell when this starts.
async function solveByKeys(tab, before) {
  const saved = async () => (await inMemory(tab, 'save.data')) !== before;
  await key(tab, 'ArrowRight');
  for (let outer = 0; outer < 4; ++outer) {
    for (let inner = 0; inner < 4; ++inner) {
      if (await saved()) return true;
      await key(tab, 'ArrowUp');
    }
    await key(tab, 'ArrowLeft');
    await key(tab, 'ArrowUp');
    await key(tab, 'ArrowRight');
  }
  return saved();
}

// The notice's red (the game's colour for a failure), counted over the whole canvas.
async function redPixels(tab) {
  const { data } = await tab.send('Page.captureScreenshot', { format: 'png' });
  const image = decodePng(Buffer.from(data, 'base64'));
  const [x0, y0, w, h] = await tab.evaluate('(() => { const r = canvas.getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; })()');
  let red = 0;
  for (let y = Math.ceil(y0); y < y0 + h - 1; ++y)
    for (let x = Math.ceil(x0); x < x0 + w - 1; ++x) {
      const [r, g, b] = image.pixel(x, y);
      if (r > 170 && g < 140 && b < 140) ++red;
    }
  return red;
}

const server = await serveFolder(pageFolder);
const { page: tabA, openPage, close } = await startChromium(chromium, { width: 1000, height: 700, screen: '1280x720' });
const warnings = [];
try {
  const tabB = await openPage();
  for (const tab of [tabA, tabB]) {
    await tab.send('Page.enable');
    await tab.send('Runtime.enable');
  }
  tabA.onEvent(({ method, params }) => {
    if (method === 'Runtime.consoleAPICalled' && ['error', 'warning'].includes(params.type))
      warnings.push(params.args.map((a) => a.value).join(' '));
  });
  await load(tabA, server.url);
  await load(tabB, server.url);
  check(await stored(tabA, 'save.data') === null, 'the storage starts without a best score');

  await tabA.send('Page.bringToFront');
  await click(tabA, 400, 268); // "Play"
  await key(tabA, 'ArrowRight'); // the focus to the first light cell
  check(await solveByKeys(tabA, null), 'tab A solves its first word');
  await key(tabA, 'Enter'); // the next word, its first light cell focused
  check(await solveByKeys(tabA, '1'), 'tab A solves its second word');
  const afterA = await waitUntil(() => stored(tabA, 'save.data'), (v) => v === '2');
  check(afterA === '2', `the storage holds tab A's best, 2 (${JSON.stringify(afterA)})`);

  await tabB.send('Page.bringToFront');
  check(await inMemory(tabB, 'save.data') === null, 'tab B started before tab A saved anything');
  await click(tabB, 400, 268); // "Play"
  await key(tabB, 'ArrowRight');
  check(await solveByKeys(tabB, null), 'tab B solves one word and saves its best, 1');
  // Storing B's save reads the stored best first: the higher one stays, and B's file takes it.
  const followed = await waitUntil(() => inMemory(tabB, 'save.data'), (v) => v === '2');
  check(followed === '2', `tab B's file follows the stored best (${JSON.stringify(followed)})`);
  const afterB = await stored(tabB, 'save.data');
  check(afterB === '2', `tab B did not lower the stored best (${JSON.stringify(afterB)})`);
  await load(tabB);
  const reread = await inMemory(tabB, 'save.data');
  check(reread === '2', `after a reload tab B reads the best of 2 (${JSON.stringify(reread)})`);

  // A storage that takes nothing more: the next save is a failed save.
  await tabA.send('Page.bringToFront');
  await key(tabA, 'Escape'); // to the main menu, which shows no red
  const origin = new URL(server.url).origin;
  await tabA.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
  const redBefore = await redPixels(tabA);
  const settingsBefore = await stored(tabA, 'settings.data');
  await key(tabA, 'F11'); // full screen on or off, saved at once
  const pattern = new RegExp(`warning: could not write ${saveFolder}/settings\\.data: .+`);
  const told = await waitUntil(() => warnings.filter((w) => pattern.test(w)), (found) => found.length > 0);
  check(told.length === 1, `a refused save warns in the console, naming the file and the reason (${told})`);
  await pointer(tabA, 'mouseMoved', 20, 20); // the notice appears at the next event
  await frames(tabA, 3);
  const redAfter = await waitUntil(() => redPixels(tabA), (n) => n > redBefore + 200, 3000);
  check(redAfter > redBefore + 200, `the screen shows the "Could not save" line (${redBefore} -> ${redAfter} red pixels)`);
  check(await stored(tabA, 'settings.data') === settingsBefore, 'the storage keeps what it held');
  await tabA.send('Storage.overrideQuotaForOrigin', { origin });
} catch (error) {
  check(false, `the run went through: ${error.stack || error}`);
} finally {
  await close();
  server.close();
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
