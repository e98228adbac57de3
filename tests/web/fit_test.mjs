// The page fits any screen: the canvas follows the page's size and its device pixel ratio, the
// interface grows with the canvas as in a desktop window, and on a phone in portrait everything is
// in view and plays by touch (a tap is a click, a long press steps a cell back).
// Usage: node fit_test.mjs <page-folder> <screenshot-folder> <chromium>
import { differing, openGame, reporter, resizePage } from './browser.mjs';

const [pageFolder, shotFolder, chromium] = process.argv.slice(2);
const { check, finish } = reporter();
const run = await openGame({ pageFolder, chromium, pageSize: [800, 600] });
const { page, game } = run;
const shot = (name) => game.shot(name, shotFolder);

const scale = (w, h) => Math.max(1, Math.min(w / 800, h / 600));
const light = (p) => p[0] > 200 && p[1] > 190 && p[2] > 170; // the title's and the cells' colour
// The box of the title's light pixels: the top quarter of the main menu holds nothing else light.
function titleBox(pic) {
  const box = { x0: pic.width, x1: -1, y0: pic.height, y1: -1 };
  for (let y = 0; y < pic.height / 4; ++y)
    for (let x = 0; x < pic.width; ++x)
      if (light(pic.at(x, y))) Object.assign(box, { x0: Math.min(box.x0, x), x1: Math.max(box.x1, x),
                                                    y0: Math.min(box.y0, y), y1: Math.max(box.y1, y) });
  return { ...box, width: box.x1 - box.x0 + 1 };
}
// The light cells along the middle row of the play screen, as [x, y] centres.
function switchers(pic, s) {
  const centres = [];
  const middle = Math.round(pic.height / 2);
  let start = -1;
  for (let x = 0; x <= pic.width; ++x) {
    let n = 0;
    for (let y = middle - 20 * s; x < pic.width && y < middle + 20 * s; ++y) if (light(pic.at(x, Math.round(y)))) ++n;
    if (n >= 8 && start < 0) start = x;
    if (n < 8 && start >= 0) {
      if (x - start >= 20 * s) centres.push([Math.round((start + x) / 2), middle]);
      start = -1;
    }
  }
  return centres;
}
const size = () => page.evaluate(() => ({ canvas: [canvas.width, canvas.height], css: [canvas.clientWidth, canvas.clientHeight],
                                          ratio: devicePixelRatio }));
const waitForCanvas = (w, h) => game.waitFor((cw, ch) => canvas.width === cw && canvas.height === ch, 5000, w, h);

try {
  check(await game.load(() => page.goto(run.server.url)) > 0, 'the game runs');
  const base = titleBox(await shot('fit-800x600'));
  check(base.width > 300, `the title is drawn (${base.width} pixels wide at 800 x 600)`);

  // A window resized, as a player does it: the canvas follows at once and the interface grows.
  for (const [w, h] of [[1024, 640], [1600, 1000], [640, 480], [800, 600]]) {
    await resizePage(page, w, h);
    const followed = await waitForCanvas(w, h);
    await game.frames(3);
    const now = await size();
    check(followed && now.css.join() === `${w},${h}`, `a page of ${w} x ${h} gets a canvas as large (${now.canvas}, CSS ${now.css})`);
    const title = titleBox(await shot(`fit-${w}x${h}`));
    const expected = base.width * scale(w, h);
    check(Math.abs(title.width - expected) <= 0.04 * expected && Math.abs((title.x0 + title.x1) / 2 - w / 2) <= 4,
          `at ${w} x ${h} the title is ${title.width} pixels wide (${Math.round(expected)} at the interface scale ${scale(w, h).toFixed(3)}), centred`);
  }

  // Twice the device pixels: the canvas has them all, so text is drawn at the screen's pixels.
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 2 });
  // Chromium's emulation of a new ratio tells the page nothing (no resize, no change of a media
  // query for the ratio, no ResizeObserver call), where a window moved to another screen or zoomed
  // does: the page is told as a zoom tells it.
  await page.evaluate(() => window.dispatchEvent(new Event('resize')));
  const sharp = await waitForCanvas(1600, 1200);
  await game.frames(3);
  const hidpi = await size();
  check(sharp && hidpi.css.join() === '800,600', `at a device pixel ratio of 2 the canvas has 1600 x 1200 pixels in 800 x 600 (${hidpi.canvas})`);
  const doubled = titleBox(await shot('fit-800x600-ratio-2'));
  check(Math.abs(doubled.width - 2 * base.width) <= 0.04 * 2 * base.width,
        `and the title is drawn at those pixels, ${doubled.width} wide (twice ${base.width})`);

  // A page smaller than the game's smallest window (640 x 480): the window grows alike in both
  // directions and the browser shows it whole, scaled down, not stretched.
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1 });
  await game.waitFor(() => canvas.clientWidth === 390 && canvas.width !== 390, 5000);
  await game.frames(3);
  const small = await size();
  check(small.canvas[0] >= 640 && small.canvas[1] >= 480 &&
        Math.abs(small.canvas[0] / small.canvas[1] - 390 / 844) < 0.005 && small.css.join() === '390,844',
        `a page of 390 x 844 at one device pixel shows a window of ${small.canvas.join(' x ')}, as wide for its height`);

  // A phone in portrait: 390 x 844 CSS pixels at three device pixels each, with touch.
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const phoneFits = await waitForCanvas(1170, 2532);
  await game.frames(3);
  const phone = await page.evaluate(() => {
    const r = canvas.getBoundingClientRect();
    return { box: [r.x, r.y, r.width, r.height], scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
             touchAction: getComputedStyle(canvas).touchAction };
  });
  check(phoneFits && phone.box.join() === '0,0,390,844' && phone.scroll.join() === '390,844',
        `on a phone the canvas is the whole page, 1170 x 2532 pixels, nothing beyond it (${phone.box}; page ${phone.scroll})`);
  const menu = await shot('fit-phone-main-menu');
  const title = titleBox(menu);
  const s = scale(1170, 2532);
  check(title.x0 > 0 && title.x1 < menu.width - 1, `on a phone the whole title is in view (${title.x0} to ${title.x1} of ${menu.width})`);
  // The interface scale in CSS pixels per design pixel: what a finger finds.
  const css = (design) => Math.round(design * s / 3);
  console.log(`targets on the phone, in CSS pixels: menu buttons ${css(240)} x ${css(56)}, Menu ${css(150)} x ${css(44)}, ` +
              `light cells ${css(35)} x ${css(45)}`);
  check(phone.touchAction === 'manipulation', `a double tap does not zoom: touch-action is ${phone.touchAction}`);

  // A tap presses Play; a tap steps a light cell on, a long press steps it back.
  await game.tap(585, Math.round(0.4 * 2532 + 28 * s));
  const play = await shot('fit-phone-play');
  check(differing(menu, play) > 1000, 'on a phone a tap on Play shows the play screen');
  // Any listed word counts, so a single step can solve the word: then the next word is taken
  // (a tap anywhere) and the steps are tried on it.
  let tried = null;
  for (let word = 0; word < 5 && !tried; ++word) {
    const before = word === 0 ? play : await shot();
    const cells = switchers(before, s);
    const solvedBy = (picture) => switchers(picture, s).length !== cells.length;
    if (cells.length === 0) continue;
    const [x, y] = cells[0];
    const cell = { x: Math.round(x - 17 * s), y: Math.round(y - 22 * s), w: Math.round(35 * s), h: Math.round(45 * s) };
    await game.tap(x, y);
    const stepped = await shot('fit-phone-tapped');
    if (solvedBy(stepped)) { await game.tap(100, 100); continue; }
    await game.tap(x, y, 2 * 500 /* twice the long press */);
    const back = await shot('fit-phone-long-press');
    if (solvedBy(back)) { await game.tap(100, 100); continue; }
    tried = { before, stepped, back, cell };
  }
  check(tried, 'the word shows its light cells on the phone, and a word stays unsolved by the steps below');
  if (tried) {
    const { before, stepped, back, cell } = tried;
    check(differing(before, stepped, cell) > 20, 'a tap on a light cell shows its next letter');
    check(differing(before, back, cell) === 0 && differing(stepped, back, cell) > 20,
          `a long press steps the cell back to the letter it had (${differing(before, back, cell)} pixels differ from before the tap, ` +
          `${differing(stepped, back, cell)} from after it)`);
    // Two attempts went: the overlay's number changed from the first picture.
    const attempts = { x: 0, y: 0, w: Math.round(0.29 * 1170), h: Math.round(60 * s) };
    check(differing(before, back, attempts) > 20, 'and the attempts shown went down');
  }
  check(run.errors.length === 0, `no error in the page${run.errors.length ? ': ' + run.errors.join('; ') : ''}`);
} catch (error) {
  check(false, `the run went through: ${error.stack || error}`);
} finally {
  await run.close();
}
process.exit(finish());
