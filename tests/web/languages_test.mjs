// The page in the browser's language. A browser that prefers German gets the German interface and
// German words: the page fetches that language's lists (and no other's), the captions are not the
// English ones, and a game left off is kept under the German name. The options' Language fetches
// the next language's lists and the game plays on in it; a reload starts in the chosen language,
// whose lists the service worker keeps, offline too; offline, a language never fetched is told
// missing and the game stays in its own.
// Usage: node languages_test.mjs <page-folder> <screenshot-folder> <chromium>
import { differing, openGame, reporter, saveFolder, sleep } from './browser.mjs';

const [pageFolder, shotFolder, chromium] = process.argv.slice(2);
const { check, finish } = reporter();

const at = { play: [400, 268], settings: [400, 340], options: [400, 562], language: [400, 425], optionsBack: [400, 510],
             settingsBack: [315, 409] };
// The main menu's subtitle and buttons (the title is the same in every language).
const menuCaptions = { x: 90, y: 115, w: 620, h: 435 };
const subtitle = { x: 90, y: 115, w: 620, h: 35 };
// The options' buttons above Language, whose captions change only with the interface's
// language (a notice shows above them), and the Language button.
const optionButtons = { x: 270, y: 120, w: 260, h: 280 };
const languageButton = { x: 270, y: 404, w: 260, h: 42 };
const listsFetched = (requests) => requests.map((r) => /^GET \/(\w+)\/(dictionary|accepted)\.txt/.exec(r))
  .filter(Boolean).map((m) => `${m[1]}/${m[2]}`).sort().join(' ');

// Opens the page for a browser whose languages are these, best first: navigator.languages says so
// before any script of the page runs.
async function openIn(languages) {
  const run = await openGame({ pageFolder, chromium, pageSize: [800, 600] });
  await run.page.evaluateOnNewDocument((list) => {
    Object.defineProperty(navigator, 'languages', { get: () => list });
    Object.defineProperty(navigator, 'language', { get: () => list[0] });
  }, languages);
  run.warnings = [];
  run.page.on('console', (message) => { if (['warn', 'warning'].includes(message.type())) run.warnings.push(message.text()); });
  return run;
}

// Waits until the game runs; a first start opens on how to play, which Escape leaves for the main
// menu (whatever language it speaks: the menu's line is the one told after it).
async function start(run, navigate) {
  const { game, page } = run;
  await navigate();
  const ready = await game.waitFor(() => performance.getEntriesByName('game-ready').length > 0, 20000);
  if (!ready) throw new Error('the game did not start');
  await game.frames(2);
  const first = await game.announced();
  if (!/^(Main menu|Hauptmen|Menu principal|Men\u00fa principal)/.test(first)) {
    await page.keyboard.press('Escape');
    await game.waitFor((told) => document.getElementById('announcer')?.textContent !== told, 5000, first);
  }
  await page.mouse.move(0, 0);
  await game.frames(3);
  return game.announced();
}

const fsRead = (page, path) => page.evaluate((p) => {
  try { return new TextDecoder().decode(Module.FS.readFile(p)); } catch (e) { return null; }
}, path);

// Polls until the canvas's box differs from `before` in more than `pixels` pixels; the last shot.
async function shotChanging(game, before, box, pixels, ms = 10000) {
  let now = await game.shot();
  for (const end = Date.now() + ms; differing(before, now, box) <= pixels && Date.now() < end; now = await game.shot()) await sleep(100);
  return now;
}

// The switchers of the play screen: light cells in the band around the middle of the window.
function switchers(s) {
  const centres = [];
  const middle = Math.round(s.height / 2);
  let begin = -1;
  for (let x = 0; x <= s.width; ++x) {
    let light = 0;
    for (let y = middle - 40; x < s.width && y < middle + 40; ++y) if (s.at(x, y).slice(0, 3).every((v) => v > 190)) ++light;
    if (light >= 8 && begin < 0) begin = x;
    if (light < 8 && begin >= 0) {
      if (x - begin >= 20) centres.push([Math.round((begin + x) / 2), middle]);
      begin = -1;
    }
  }
  return centres;
}

// From the main menu: Play, one step of a switcher, Escape back to the menu, where the game waits
// in its language's file. Returns the word that file keeps, or null.
async function stepAndLeave(run, file, name) {
  const { game, page } = run;
  await game.click(...at.play);
  const play = await game.shot(`${name}-play`, shotFolder);
  const cells = switchers(play);
  check(cells.length > 0, `${name}: the play screen shows switchers (${cells.length})`);
  if (cells.length > 0) await game.click(...cells[0]);
  await game.shot(`${name}-stepped`, shotFolder);
  await page.keyboard.press('Escape');
  let kept = null;
  for (const end = Date.now() + 5000; !(kept = await fsRead(page, `${saveFolder}/${file}`)) && Date.now() < end;) await sleep(100);
  return kept && /^word (\S+)$/m.exec(kept)?.[1];
}

let englishMenu;
const english = await openIn(['en-US', 'en']);
try {
  check((await start(english, () => english.page.goto(english.server.url))).startsWith('Main menu'),
        'an English browser starts in English');
  englishMenu = await english.game.shot('languages-en-main-menu', shotFolder);
  check(listsFetched(english.server.requests) === '', `an English page fetches no other language's lists (${listsFetched(english.server.requests)})`);
} catch (error) {
  check(false, `the English run went through: ${error.stack || error}`);
} finally {
  await english.close();
}

const run = await openIn(['de-DE', 'de', 'en']);
const { page, game, server } = run;
try {
  const told = await start(run, () => page.goto(server.url));
  check(told.startsWith('Hauptmen'), `a German browser starts with the German interface (${told})`);
  check(listsFetched(server.requests) === 'de/accepted de/dictionary',
        `the page fetched German's two lists, no other's (${listsFetched(server.requests)})`);
  const germanMenu = await game.shot('languages-de-main-menu', shotFolder);
  if (englishMenu) {
    const changed = differing(englishMenu, germanMenu, menuCaptions);
    check(changed > 300, `the main menu's captions are not the English ones (${changed} pixels differ)`);
  }

  const germanWords = (await fsRead(page, '/de/dictionary.txt')) || '';
  const word = await stepAndLeave(run, 'game-de.data', 'languages-de');
  check(!!word && new RegExp(`^${word}$`, 'mi').test(germanWords),
        `the game left off is kept as game-de.data, its word one of the German answers (${word})`);
  check((await fsRead(page, `${saveFolder}/game.data`)) === null, 'no English game.data is written');

  // Main menu, Settings, Options, Language: the next language after German is French.
  await game.click(...at.settings);
  await game.click(...at.options);
  const germanOptions = await game.shot('languages-de-options', shotFolder);
  await game.click(...at.language);
  const frenchOptions = await shotChanging(game, germanOptions, optionButtons, 1000);
  await game.shot('languages-fr-options', shotFolder);
  check(listsFetched(server.requests) === 'de/accepted de/dictionary fr/accepted fr/dictionary',
        `Language fetched the French lists (${listsFetched(server.requests)})`);
  check(differing(germanOptions, frenchOptions, optionButtons) > 1000,
        'the options speak another language after the lists came');
  check(/^language fr$/m.test((await fsRead(page, `${saveFolder}/settings.data`)) || ''), 'the choice is saved');
  check(!!(await fsRead(page, '/fr/accepted.txt')), 'the French lists are in the file system');

  await game.click(...at.optionsBack);
  await game.click(...at.settingsBack);
  const frenchMenu = await game.shot('languages-fr-main-menu', shotFolder);
  check(differing(germanMenu, frenchMenu, subtitle) > 300, 'the main menu speaks French now');
  const frenchWord = await stepAndLeave(run, 'game-fr.data', 'languages-fr');
  const frenchWords = (await fsRead(page, '/fr/dictionary.txt')) || '';
  check(!!frenchWord && new RegExp(`^${frenchWord}$`, 'mi').test(frenchWords),
        `the game plays on in French: its word is kept in game-fr.data and is a French answer (${frenchWord})`);

  // The service worker keeps what was fetched: German's lists came before it controlled the page
  // and were handed to it, French's went through it.
  const keptLists = await game.waitFor(async () => {
    const names = await caches.keys();
    if (names.length !== 1) return null;
    const paths = (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname);
    const lists = paths.filter((p) => /\/(dictionary|accepted)\.txt$/.test(p)).sort();
    return lists.length === 4 ? lists.join(' ') : null;
  }, 15000);
  check(keptLists === '/de/accepted.txt /de/dictionary.txt /fr/accepted.txt /fr/dictionary.txt',
        `the service worker keeps the lists played, no others (${keptLists})`);

  // Offline: the page starts in the saved language from the service worker's copies.
  await page.setOfflineMode(true);
  server.close();
  const before = server.requests.length;
  const offlineTold = await start(run, () => page.reload());
  const offlineMenu = await game.shot('languages-offline-fr-main-menu', shotFolder);
  // The buttons differ now (a game waits to be resumed): the subtitle tells the language.
  check(differing(frenchMenu, offlineMenu, subtitle) < 20 && differing(germanMenu, offlineMenu, subtitle) > 300,
        `offline, the page starts again in the French chosen (${offlineTold})`);
  check(server.requests.length === before, 'nothing reached the server meanwhile');

  // Spanish was never fetched: choosing it offline is told, and the game stays in French.
  await game.click(...at.settings);
  await game.click(...at.options);
  // The pointer away from the buttons, so that no hover tells the pictures apart.
  await page.mouse.move(0, 0);
  await game.frames(3);
  const offlineOptions = await game.shot('languages-offline-fr-options', shotFolder);
  const warned = run.warnings.length;
  await game.click(...at.language);
  await page.mouse.move(0, 0);
  for (const end = Date.now() + 10000; run.warnings.length === warned && Date.now() < end;) await sleep(100);
  const refused = await shotChanging(game, offlineOptions, { x: 0, y: 0, w: 800, h: 600 }, 50);
  await game.shot('languages-offline-es-refused', shotFolder);
  check(run.warnings.slice(warned).some((w) => /lists of es\b/.test(w)), `the page could not fetch the Spanish lists (${run.warnings.slice(warned).join('; ')})`);
  check(differing(offlineOptions, refused, languageButton) < 20, 'the Language button still names French');
  check(differing(offlineOptions, refused) > 50, 'a line tells the player the words could not be read');
  check(/^language fr$/m.test((await fsRead(page, `${saveFolder}/settings.data`)) || ''), 'French stays chosen');
  const unexpected = run.errors.filter((e) => !/es\/(dictionary|accepted)\.txt/.test(e));
  check(unexpected.length === 0, `no other error in the page${unexpected.length ? ': ' + unexpected.join('; ') : ''}`);
} catch (error) {
  check(false, `the run went through: ${error.stack || error}`);
} finally {
  await run.close();
}
process.exit(finish());
