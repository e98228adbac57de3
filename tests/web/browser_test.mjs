// The page in headless Chromium, as a player uses it: it loads, Play and a switcher change the
// picture, a still screen draws nothing, the settings are applied (full screen follows on the next
// click), and after a reload the settings are still there, read back from IndexedDB.
// Usage: node browser_test.mjs <page-folder> <screenshot-folder> <chromium>
import { differing, openGame, reporter, saveFolder, sleep, storedFile } from './browser.mjs';

const [pageFolder, shotFolder, chromium] = process.argv.slice(2);
const { check, finish } = reporter();
// A page of 800 x 600 CSS pixels at one device pixel each, on a screen of 1280 x 720: the game's
// window is as large as the page, its full screen as large as the screen.
const run = await openGame({ pageFolder, chromium, pageSize: [800, 600] });
const { page, errors: pageErrors } = run;
const { load, announced, frames, waitFor, click, shot: take, pageShot } = run.game;
const shot = (name) => take(name, shotFolder);

// Counts the animation frames in which the game drew anything (WebGL draw calls), over `ms`.
async function framesDrawn(ms, during = async () => {}) {
  await page.evaluate(() => {
    window.__drawn = { frames: 0, drew: false, ticks: 0 };
    for (const gl of [WebGLRenderingContext, WebGL2RenderingContext])
      for (const name of ['drawArrays', 'drawElements']) {
        const original = gl.prototype['__' + name] || gl.prototype[name];
        gl.prototype['__' + name] = original;
        gl.prototype[name] = function (...args) { window.__drawn.drew = true; return original.apply(this, args); };
      }
    const tick = () => {
      if (window.__drawn.drew) ++window.__drawn.frames;
      window.__drawn.drew = false;
      ++window.__drawn.ticks;
      window.__drawn.handle = requestAnimationFrame(tick);
    };
    window.__drawn.handle = requestAnimationFrame(tick);
  });
  await during();
  await sleep(ms);
  return page.evaluate(() => { cancelAnimationFrame(window.__drawn.handle); return window.__drawn; });
}

// The switchers: light cells in the band around the middle of the window. A column belongs to a
// cell when enough of its pixels there are light (the dark letter breaks only some of them).
function switchers(s) {
  const centres = [];
  const middle = Math.round(s.height / 2);
  let start = -1;
  for (let x = 0; x <= s.width; ++x) {
    let light = 0;
    for (let y = middle - 40; x < s.width && y < middle + 40; ++y) if (s.at(x, y).slice(0, 3).every((v) => v > 190)) ++light;
    if (light >= 8 && start < 0) start = x;
    if (light < 8 && start >= 0) {
      if (x - start >= 20) centres.push([Math.round((start + x) / 2), middle]);
      start = -1;
    }
  }
  return centres;
}

// Tries every combination of the switchers' letters, as an odometer, until the word is solved (its
// cells are no longer light); a level-1 word has two switchers of three letters, well within its
// twenty attempts.
async function solve(cells, k = 0) {
  for (let i = 0; i < 4; ++i) {
    if (k + 1 < cells.length ? await solve(cells, k + 1) : switchers(await shot()).length === 0) return true;
    if (i < 3) await click(...cells[k]);
  }
  return false;
}

// A file of the save folder as IndexedDB holds it (what survives a reload), or null.
const savedInIndexedDb = (name) => storedFile(page, name);
// Polls IndexedDB for up to five seconds: the game copies its files there after each write.
async function keptInIndexedDb(name) {
  let kept = null;
  for (let i = 0; i < 50 && kept === null; ++i, await sleep(100)) kept = await savedInIndexedDb(name);
  return kept;
}
// A file of the save folder as the game sees it now, or null.
const read = (name) => page.evaluate((path) => {
  try { return new TextDecoder().decode(Module.FS.readFile(path)); } catch (e) { return null; }
}, `${saveFolder}/${name}`);

try {
  const readyMs = await load(() => page.goto(run.server.url));
  check(readyMs > 0, `the game runs, ${Math.round(readyMs)} ms after navigation`);
  const size = await page.evaluate(() => [canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight]);
  check(size.join() === '800,600,800,600', `the canvas fills the page and is the game's window, 800 x 600 (${size})`);
  const menu = await shot('01-main-menu');
  const light = (p) => p[0] > 200 && p[1] > 190 && p[2] > 170; // the titles' and controls' colour
  let title = 0;
  for (let x = 150; x < 650; ++x) for (let y = 60; y < 120; ++y) if (light(menu.at(x, y))) ++title;
  check(title > 500, `the main menu shows the title in its light colour (${title} pixels)`);
  check(await page.evaluate(() => document.getElementById('status').hidden), 'the loading line is gone');
  const label = await page.evaluate(() => canvas.getAttribute('aria-label') || '');
  check(label.startsWith('Tarnavel Umbrane'), `the canvas has a label for screen readers (${label})`);
  check((await announced()).startsWith('Main menu'), `the live region tells the main menu (${await announced()})`);

  await frames(10); // the window events of the start have had their frames
  const still = await framesDrawn(1000);
  check(still.ticks > 10 && still.frames === 0,
        `a still main menu draws no frame (${still.frames} drawn in ${still.ticks} animation frames)`);
  // Nor does it ask for animation frames: an empty animation frame loop alone costs the page a
  // few percent of a core. Counted without asking for any here.
  const asked = await page.evaluate((ms) => new Promise((done) => {
    const original = window.requestAnimationFrame;
    let count = 0;
    window.requestAnimationFrame = function (callback) { ++count; return original.call(window, callback); };
    setTimeout(() => { window.requestAnimationFrame = original; done(count); }, ms);
  }), 1000);
  check(asked === 0, `a still main menu asks the browser for no animation frame (${asked} in 1 s)`);
  // Nor does its audio run: a running context asks for samples a few times a second, no
  // animation frame needed. A resume can land after the loop fell asleep (the page's first key
  // lets audio start a moment later): here one lands for certain, and the audio sleeps again.
  const audioAtRest = await page.evaluate(() => new Promise((done) => {
    const audio = Module.SDL2.audioContext;
    let ran = false;
    audio.resume().then(() => { ran = true; });
    const end = performance.now() + 3000;
    const poll = () => {
      if ((ran && audio.state === 'suspended') || performance.now() > end) {
        done({ ran, state: audio.state });
      } else {
        setTimeout(poll, 50);
      }
    };
    poll();
  }));
  check(audioAtRest.ran && audioAtRest.state === 'suspended',
        `audio resumed while the game sleeps goes back to sleep (ran: ${audioAtRest.ran}, now ${audioAtRest.state})`);

  await click(400, 268); // "Play"
  const play = await shot('02-play');
  const cellsTold = await announced();
  check(/^Playing\. ([A-Z], )*[A-Z], \d+ attempts$/.test(cellsTold), `the live region tells the cells (${cellsTold})`);
  check(differing(menu, play) > 1000, 'Play changes the picture to the play screen');
  const score = { x: 300, y: 20, w: 40, h: 30 }; // the score's digits
  const cells = switchers(play);
  check(cells.length > 0, `the word shows switchers (${cells.length} light cells)`);
  if (cells.length > 0) {
    const [x, y] = cells[0];
    await click(x, y);
    const switched = await shot('03-switcher-clicked');
    const cell = { x: x - 22, y: y - 24, w: 44, h: 48 };
    check(differing(play, switched, cell) > 20, 'a click on a switcher shows its next letter');
    const stepTold = await announced();
    // One step may already spell an accepted word: then the result is told instead.
    check(/ \u2014 cell \d+ of \d+, \d+ attempts?$/.test(stepTold) || stepTold.startsWith('Solved: '),
          `the live region tells the cell worked on (${stepTold})`);
    check(await solve(cells), 'trying the letters solves the word');
    const resultTold = await announced();
    check(resultTold.startsWith('Solved: '), `the live region tells the result (${resultTold})`);
    const solved = await shot('04-word-solved');
    check(differing(play, solved, score) > 20, 'the score shows the solved word');
    // The solved word's cells hop for half a second; then the page draws nothing again.
    let after = await framesDrawn(250);
    for (let i = 0; i < 12 && after.frames > 0; ++i) after = await framesDrawn(250);
    const rest = await framesDrawn(1000);
    check(after.frames === 0 && rest.ticks > 10 && rest.frames === 0,
          `after the solved word's wave the page draws no frame (${rest.frames} drawn in ${rest.ticks} animation frames)`);
  }

  // The pointer moving over the canvas once every animation frame, through the given game points
  // in turn (the game answers where the pointer is at its frame, not where it has been).
  const sweep = (points) => () => page.evaluate((p) => {
    const r = canvas.getBoundingClientRect();
    let i = 0;
    const move = () => {
      const [x, y] = p[i++ % p.length];
      canvas.dispatchEvent(new MouseEvent('mousemove', { clientX: r.x + x * r.width / canvas.width,
        clientY: r.y + y * r.height / canvas.height, bubbles: true }));
      window.__mover = requestAnimationFrame(move);
    };
    window.__mover = requestAnimationFrame(move);
  }, points);
  const stopSweep = () => page.evaluate(() => cancelAnimationFrame(window.__mover));
  // Over nothing that answers the pointer, motion changes no look and so draws nothing.
  await sweep([[100, 100]])();
  await frames(5);
  await stopSweep();
  const overNothing = await framesDrawn(1000, sweep([[100, 100], [101, 100], [102, 101]]));
  await stopSweep();
  check(overNothing.ticks > 10 && overNothing.frames === 0,
        `a pointer moving over nothing draws no frame (${overNothing.frames} drawn in ${overNothing.ticks} animation frames)`);
  // Each motion woke the audio with the loop; once the pointer is still both sleep again.
  const asleep = await waitFor(() => Module.gameSleeping && Module.SDL2.audioContext.state === 'suspended', 3000);
  check(asleep, 'after the pointer stops, the loop and the audio sleep');
  // Frame rate while the picture changes: every motion lights the Menu button up or puts it out.
  // (The window is still 800 x 600 here: the button sits 95 and 42 pixels in from the corner.)
  const moving = await framesDrawn(2000, sweep([[705, 558], [100, 100]]));
  await stopSweep();
  check(moving.frames > 10, `a pointer going on and off the Menu button draws frames (${moving.frames} in 2 s)`);
  console.log(`frame rate: ${(moving.frames / 2).toFixed(1)} frames drawn per second while the pointer lights a ` +
              `button up and puts it out (${(moving.ticks / 2).toFixed(1)} animation frames per second)`);

  // Where the buttons are, for the window size in force: the layouts centre the settings panel,
  // put the main menu's buttons at 40 % of the height and the overlay's Menu button in the corner,
  // and every size grows with the interface scale, min(w / 800, h / 600) but never below 1.
  const canvasSize = () => page.evaluate(() => [canvas.width, canvas.height]);
  const scale = (w, h) => Math.max(1, Math.min(w / 800, h / 600));
  const centred = async (x, y) => {
    const [w, h] = await canvasSize();
    const s = scale(w, h);
    return [Math.round(w / 2 + (x - 400) * s), Math.round(h / 2 + (y - 300) * s)];
  };
  const menuButton = async (i) => {
    const [w, h] = await canvasSize();
    return [Math.round(w / 2), Math.round(0.4 * h + (28 + 72 * i) * scale(w, h))];
  };
  const overlayMenu = async () => {
    const [w, h] = await canvasSize();
    const s = scale(w, h);
    return [Math.round(w - 95 * s), Math.round(h - 42 * s)];
  };
  const lightIn = (shotted, [x0, y0]) => {
    let n = 0;
    for (let y = y0 - 10; y < y0 + 10; ++y) for (let x = x0 - 10; x < x0 + 10; ++x) if (light(shotted.at(x, y))) ++n;
    return n;
  };

  await click(...await overlayMenu());
  await click(...await menuButton(1)); // "Settings"
  await shot('05-settings');
  // The browser offers the screen's size (1280 x 720 here); wherever the list puts it, choose it.
  // In a window the page decides the game's size: the choice is saved (it is what full screen
  // shows) and the canvas stays as large as the page.
  // The size and the flag: the first two lines of the settings file, the options after them.
  const sizeAndFlag = (text) => (text === null || text === undefined ? text : text.split('\n').slice(0, 2).join('\n'));
  const choose = async (entry) => {
    await click(...await centred(400, 294)); // open the resolution list
    await click(...await centred(400, 294 + 32 * entry));
  };
  let entry = 1;
  for (; entry <= 3; ++entry) {
    await choose(entry);
    await click(...await centred(485, 409)); // "Apply"
    if (sizeAndFlag(await read('settings.data')) === '1280x720\n0') break;
  }
  await frames(3);
  const applied = await page.evaluate(() => [canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight]);
  check(entry <= 3 && applied.join() === '800,600,800,600',
        `after Apply in a window the chosen 1280 x 720 is saved and the canvas stays the page's size (${applied})`);
  // SDL counts a click within half a second of the last as its double click, and the game ignores
  // that after a click which changed something (Apply did): a player's next click comes later.
  await sleep(600);
  const settings = await shot();
  // A ticked box shows a tick: about 70 light pixels inside it at 800 x 600, none when it is empty.
  check(lightIn(settings, await centred(253, 348)) < 10, 'the full-screen box starts empty');
  await click(...await centred(253, 348)); // tick "Full screen"
  const ticked = await shot('06-settings-full-screen-ticked');
  check(lightIn(ticked, await centred(253, 348)) > 40, 'the full-screen box gets its tick');
  await choose(entry);
  await click(...await centred(485, 409)); // "Apply"
  check(!(await page.evaluate(() => document.fullscreenElement)), 'full screen waits for a click (a user gesture)');
  await click(...await centred(400, 120)); // anywhere on the settings screen
  check(await waitFor(() => document.fullscreenElement?.id === 'canvas'), 'the next click makes the canvas full screen');
  await pageShot('07-full-screen', shotFolder);

  const kept = sizeAndFlag(await keptInIndexedDb('settings.data'));
  check(kept === '1280x720\n1', `Apply wrote the settings into IndexedDB (${JSON.stringify(kept)})`);

  await click(...await centred(315, 409)); // "Back"
  await click(...await menuButton(0)); // "Play": the solved word again, with the new best score
  await click(...await overlayMenu());
  // No Exit to a desktop here: the page says goodbye, and the game has saved what it keeps.
  await click(...await menuButton(2)); // "Exit"
  await waitFor(() => getComputedStyle(canvas).display === 'none' && !document.fullscreenElement);
  const farewell = await page.evaluate(() => [getComputedStyle(canvas).display,
    document.getElementById('status').innerText, !!document.fullscreenElement]);
  check(farewell[0] === 'none' && /THANKS FOR PLAYING/.test(farewell[1]) && !farewell[2],
        `Exit shows the thanks-for-playing page (${JSON.stringify(farewell)})`);
  await pageShot('08-thanks-for-playing', shotFolder);
  const bestKept = await keptInIndexedDb('save.data');
  check(bestKept !== null && bestKept.trim() === '1', `the best score is in IndexedDB (${JSON.stringify(bestKept)})`);

  const reloadMs = await load(() => page.reload());
  check(reloadMs > 0, `the game runs again after a reload, ${Math.round(reloadMs)} ms after navigation`);
  const reloaded = await page.evaluate(() => [canvas.width, canvas.height]);
  check(reloaded.join() === '1280,720', `after the reload the window has the kept size (${reloaded})`);
  const file = sizeAndFlag(await read('settings.data'));
  check(file === '1280x720\n1', `after the reload the game reads the kept settings (${JSON.stringify(file)})`);
  // The kept full-screen setting waits for a gesture too: the first click, on an empty spot.
  await click(40, 40);
  check(await waitFor(() => document.fullscreenElement?.id === 'canvas'), 'after the reload the first click goes full screen');
  await click(...await menuButton(1)); // "Settings"
  const reopened = await shot('09-settings-after-reload');
  check(lightIn(reopened, await centred(253, 348)) > 40, 'after the reload the settings screen shows full screen ticked');
  await click(...await centred(315, 409)); // "Back"
  await click(...await menuButton(0)); // "Play"
  await shot('10-play-after-reload');
  const bestFile = await read('save.data');
  check(bestFile !== null && bestFile.trim() === '1', `after the reload the game reads the kept best score (${JSON.stringify(bestFile)})`);

  // A settings file that the page's storage holds broken must not keep the game from starting.
  await page.evaluate((path) => new Promise((done) => {
    Module.FS.writeFile(path, 'garbage');
    Module.FS.syncfs(false, done);
  }), `${saveFolder}/settings.data`);
  const brokenMs = await load(() => page.reload());
  const warned = pageErrors.filter((e) => /ignoring the saved display settings/.test(e));
  pageErrors.splice(0, pageErrors.length, ...pageErrors.filter((e) => !warned.includes(e)));
  const started = await page.evaluate(() => [canvas.width, canvas.height, getComputedStyle(canvas).display]);
  check(brokenMs > 0 && warned.length === 1 && started.join() === '800,600,block',
        `a broken settings file in the browser's storage is ignored with a warning (${started}; ${warned})`);
  check(pageErrors.length === 0, `no error in the page${pageErrors.length ? ': ' + pageErrors.join('; ') : ''}`);
} catch (error) {
  check(false, `the run went through: ${error.stack || error}`);
} finally {
  await run.close();
}
process.exit(finish());
