// Two tabs of the game share the browser's storage. Tab A solves two words (the storage holds a
// best of 2), then tab B, started before A saved anything, solves one: the storage still holds 2,
// B's own file follows it, and after a reload B reads 2. Each then ends a game: the statistics in
// the storage count both. Then, with a storage quota of one byte, a
// save the storage refuses is told as on the desktop, in the console and on the screen. The page is
// 800 x 600, the size of the game's window, so the buttons are where the layouts put them.
// Usage: node saves_test.mjs <page-folder> <screenshot-folder> <chromium>
import { gameOn, openGame, reporter, saveFolder, sleep, storedFile } from './browser.mjs';

const [pageFolder, , chromium] = process.argv.slice(2);
const { check, finish } = reporter();

// Polls `probe` until it gives something `accept` takes or `ms` have passed; returns its last value.
async function waitUntil(probe, accept, ms = 10000) {
  let value = await probe();
  for (const end = Date.now() + ms; !accept(value) && Date.now() < end; value = await probe()) await sleep(50);
  return value;
}

// One tab with the game, and what these checks ask of it.
function tab(page) {
  const game = gameOn(page);
  return {
    page, game,
    // A tab in the background gets no animation frames: the tab to load or drive comes to the front.
    load: async (url) => {
      await page.bringToFront();
      await game.load(() => (url ? page.goto(url) : page.reload()));
    },
    key: async (name) => {
      await page.keyboard.press(name);
      await game.frames(2);
    },
    // A save file as the tab's game sees it (its memory), or null.
    inMemory: (name) => page.evaluate((path) => {
      try { return new TextDecoder().decode(Module.FS.readFile(path)); } catch (e) { return null; }
    }, `${saveFolder}/${name}`),
    // A save file as IndexedDB holds it (what the next start reads), or null.
    stored: (name) => storedFile(page, name),
  };
}

// Solves the word with the keys, as an odometer over the first two light cells (a level-1 word
// has two, of three or four letters: at most 19 of its 20 attempts), until the best score saved
// in the tab's memory is no longer `before`. The focus is on the first cell when this starts.
async function solveByKeys(t, before) {
  const saved = async () => (await t.inMemory('save.data')) !== before;
  await t.key('ArrowRight');
  for (let outer = 0; outer < 4; ++outer) {
    for (let inner = 0; inner < 4; ++inner) {
      if (await saved()) return true;
      await t.key('ArrowUp');
    }
    await t.key('ArrowLeft');
    await t.key('ArrowUp');
    await t.key('ArrowRight');
  }
  return saved();
}

// The notice's red (the game's colour for a failure), counted over the canvas.
async function redPixels(t) {
  const pic = await t.game.shot();
  let red = 0;
  for (let y = 0; y < pic.height; ++y)
    for (let x = 0; x < pic.width; ++x) {
      const [r, g, b] = pic.at(x, y);
      if (r > 170 && g < 140 && b < 140) ++red;
    }
  return red;
}

const run = await openGame({ pageFolder, chromium, pageSize: [800, 600] });
try {
  const a = tab(run.page);
  const b = tab(await run.browser.newPage());
  await a.load(run.server.url);
  await b.load(run.server.url);
  check(await a.stored('save.data') === null, 'the storage starts without a best score');

  await a.page.bringToFront();
  await a.game.click(400, 268); // "Play"
  await a.key('ArrowRight'); // the focus to the first light cell
  check(await solveByKeys(a, null), 'tab A solves its first word');
  await a.key('Enter'); // the next word, its first light cell focused
  check(await solveByKeys(a, '1'), 'tab A solves its second word');
  const afterA = await waitUntil(() => a.stored('save.data'), (v) => v === '2');
  check(afterA === '2', `the storage holds tab A's best, 2 (${JSON.stringify(afterA)})`);

  await b.page.bringToFront();
  check(await b.inMemory('save.data') === null, 'tab B started before tab A saved anything');
  await b.game.click(400, 268); // "Play"
  await b.key('ArrowRight');
  check(await solveByKeys(b, null), 'tab B solves one word and saves its best, 1');
  // Storing B's save reads the stored best first: the higher one stays, and B's file takes it.
  const followed = await waitUntil(() => b.inMemory('save.data'), (v) => v === '2');
  check(followed === '2', `tab B's file follows the stored best (${JSON.stringify(followed)})`);
  const afterB = await b.stored('save.data');
  check(afterB === '2', `tab B did not lower the stored best (${JSON.stringify(afterB)})`);
  await b.load();
  const reread = await b.inMemory('save.data');
  check(reread === '2', `after a reload tab B reads the best of 2 (${JSON.stringify(reread)})`);

  // Each tab ends a game ("New game" over a paused one), B from a record read before A's: the
  // storage adds B's game to A's instead of keeping the last tab's.
  const games = (record) => Number((/^games (\d+)$/m.exec(record || '') || [])[1]);
  const endGame = async (t) => {
    await t.page.bringToFront();
    await t.key('Escape'); // play to the main menu, the game paused
    await t.game.click(160, 526); // "New game", first of the row of four
  };
  check(await b.inMemory('statistics.data') === null, 'tab B has read no statistics');
  await endGame(a);
  const afterOne = await waitUntil(() => a.stored('statistics.data'), (v) => games(v) === 1);
  check(games(afterOne) === 1, `the storage counts tab A's game (${JSON.stringify(afterOne)})`);
  await b.page.bringToFront();
  await b.game.click(400, 268); // into play
  await endGame(b);
  const afterTwo = await waitUntil(() => b.stored('statistics.data'), (v) => games(v) === 2);
  check(games(afterTwo) === 2, `the storage counts both tabs' games (${JSON.stringify(afterTwo)})`);
  check(/^scores( \d+:\d+)+$/m.test(afterTwo || '') &&
        [...(afterTwo || '').matchAll(/ \d+:(\d+)/g)].reduce((sum, m) => sum + Number(m[1]), 0) === 2,
        `the chart of scores holds both games (${JSON.stringify(afterTwo)})`);
  const followedRecord = await b.inMemory('statistics.data');
  check(games(followedRecord) === 2, `tab B's file follows the merged record (${JSON.stringify(followedRecord)})`);
} catch (error) {
  check(false, `the run went through: ${error.stack || error}`);
} finally {
  await run.close();
}

// A storage that takes nothing (its quota set before the page first used it, in a browser of its
// own; an open connection keeps the quota it had): a save is a failed save.
const full = await openGame({ pageFolder, chromium, pageSize: [800, 600] });
try {
  const t = tab(full.page);
  const warnings = [];
  t.page.on('console', (message) => {
    if (['error', 'warn', 'warning'].includes(message.type())) warnings.push(message.text());
  });
  const session = await t.page.createCDPSession();
  await session.send('Storage.overrideQuotaForOrigin', { origin: new URL(full.server.url).origin, quotaSize: 1 });
  // A first start: the settings it writes at once to mark it are refused, and leaving its how to
  // play (the Escape of load) is the input that brings the notice.
  await t.load(full.server.url);
  const pattern = new RegExp(`warning: could not write ${saveFolder}/settings\\.data: .+`);
  const told = await waitUntil(() => warnings.filter((w) => pattern.test(w)), (found) => found.length > 0);
  check(told.length === 1, `a refused save warns in the console, naming the file and the reason (${told})`);
  const redWith = await redPixels(t);
  await t.game.click(400, 340); // "Settings": the notice belongs to the screen it was raised on
  await t.key('Escape'); // back to the same main menu, without the notice
  const redWithout = await waitUntil(() => redPixels(t), (n) => n + 200 < redWith, 3000);
  check(redWith > redWithout + 200, `the screen shows the "Could not save" line (${redWithout} -> ${redWith} red pixels)`);
  await t.game.click(400, 340); // "Settings"
  await t.game.click(485, 409); // "Apply": refused again, and not told a second time
  check(await t.stored('settings.data') === null, 'the storage holds no settings');
} catch (error) {
  check(false, `the run went through: ${error.stack || error}`);
} finally {
  await full.close();
}
process.exit(finish());
