// The page's figures, each beside its yardstick, in one run: the renderer's CPU while a screen
// stands still (how to play, the main menu, play) against an empty page with a canvas, the page's weight as a server sends it
// (gzip), and the first frame over an emulated 10 Mbit/s link with 40 ms latency.
//   node bench/browser_bench.mjs PAGE_FOLDER CHROMIUM [ROUNDS] [OTHER_PAGE_FOLDER]
// OTHER_PAGE_FOLDER, when given, is measured side by side as "other page" (an older build, say).
// Prints one "browser:" line per figure and a last "browser summary:" line.
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openGame, sleep } from '../tests/web/browser.mjs';

const [pageFolder, chromium, roundsText = '3', otherFolder] = process.argv.slice(2);
if (!pageFolder || !chromium) {
  console.error('usage: node bench/browser_bench.mjs PAGE_FOLDER CHROMIUM [ROUNDS] [OTHER_PAGE_FOLDER]');
  process.exit(2);
}
const rounds = Number(roundsText);
const settleMs = 2000;
const windowMs = 8000;
const goals = { restRatio: 2.0, pageKb: 700, firstFrameMs: 1500 };
// The link the page is judged on: 10 Mbit/s both ways, 40 ms latency.
const link = { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 };

// A page with a canvas and nothing else, as a yardstick of what a still tab costs.
const emptyFolder = mkdtempSync(join(tmpdir(), 'tu-empty-page-'));
writeFileSync(join(emptyFolder, 'index.html'),
  '<!doctype html><html><body style="margin:0"><canvas id="canvas" width="800" height="600"></canvas>' +
  '<script>performance.mark("game-ready");</script></body></html>');

// CPU seconds of the browser's renderer processes: the kernel's scheduler accounting of each of
// their threads (/proc/PID/task/*/schedstat, in ns), which the 10 ms ticks of /proc/PID/stat are
// far too coarse for at rest.
function rendererSeconds(browserPid) {
  let total = 0;
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      if (!readFileSync(`/proc/${name}/cmdline`, 'utf8').includes('--type=renderer')) continue;
      if (!isDescendant(Number(name), browserPid)) continue;
      for (const task of readdirSync(`/proc/${name}/task`))
        total += Number(readFileSync(`/proc/${name}/task/${task}/schedstat`, 'utf8').split(' ')[0]) / 1e9;
    } catch {
      continue;  // gone meanwhile
    }
  }
  return total;
}

function isDescendant(pid, ancestor) {
  for (let depth = 0; pid > 1 && depth < 8; ++depth) {
    if (pid === ancestor) return true;
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      pid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    } catch {
      return false;
    }
  }
  return pid === ancestor;
}

// The still screens of the page, each reached as a player reaches it from a first start (which
// opens on how to play): how to play before any key (the browser lets no audio start yet); the
// main menu after Escape and a pointer's move, each of which wakes the loop and the audio; the
// play screen after a click on Play.
const pageScreens = {
  'how to play': async (run) => {
    await run.page.goto(run.server.url);
    await run.game.waitFor(() => performance.getEntriesByName('game-ready').length > 0, 15000);
    await run.game.frames(2);
    return (await run.game.announced()).startsWith('How to play');
  },
  'main menu': async (run) => {
    await run.game.load(() => run.page.goto(run.server.url));
    await run.page.mouse.move(30, 30);
    await run.page.mouse.move(40, 35);
    await run.game.frames(2);
    return (await run.game.announced()).startsWith('Main menu');
  },
  'play': async (run) => {
    await run.game.load(() => run.page.goto(run.server.url));
    await run.game.click(400, 268); // "Play" at 800 x 600
    return (await run.game.announced()).startsWith('Playing');
  },
};
// The empty page is only loaded.
const emptyScreens = { empty: async (run) => { await run.page.goto(run.server.url); return true; } };

// % of one core the renderer uses over windowMs once the screen has stood still for settleMs,
// with what the page asked for meanwhile: animation frames, and the audio's state at the end.
async function resting(folder, screen, reach) {
  const run = await openGame({ pageFolder: folder, chromium, pageSize: [800, 600] });
  try {
    await run.page.evaluateOnNewDocument(() => {
      const original = window.requestAnimationFrame;
      window.__asked = 0;
      window.requestAnimationFrame = function (callback) { ++window.__asked; return original.call(window, callback); };
    });
    if (!(await reach(run))) throw new Error(`the page did not reach ${screen}: ${await run.game.announced()}`);
    await sleep(settleMs);
    const pid = run.browser.process().pid;
    await run.page.evaluate(() => { window.__asked = 0; });
    const before = rendererSeconds(pid);
    await sleep(windowMs);
    const percent = ((rendererSeconds(pid) - before) / (windowMs / 1000)) * 100;
    const page = await run.page.evaluate(() => ({
      frames: window.__asked, audio: window.Module?.SDL2?.audioContext?.state ?? 'none' }));
    return { percent, ...page };
  } finally {
    await run.close();
  }
}

// Milliseconds from navigation to the first frame (the shell's mark), over the emulated link.
async function firstFrameMs(folder) {
  const run = await openGame({ pageFolder: folder, chromium, window: [900, 700] });
  try {
    const session = await run.page.createCDPSession();
    await session.send('Network.enable');
    await session.send('Network.setCacheDisabled', { cacheDisabled: true });
    await session.send('Network.emulateNetworkConditions', link);
    return await run.game.load(() => run.page.goto(run.server.url));
  } finally {
    await run.close();
  }
}

// KB the page's files weigh as sent gzipped (a file without a .gz copy counts as it is; the
// compressed copies and the fonts' licences are not part of what a visit fetches).
function gzippedKb(folder) {
  let bytes = 0;
  for (const name of readdirSync(folder)) {
    if (/\.(gz|br)$/.test(name) || name.startsWith('LICENSE')) continue;
    // A language's folder holds its word lists, fetched only when that language is played.
    if (statSync(join(folder, name)).isDirectory()) continue;
    let size = statSync(join(folder, name)).size;
    try {
      size = statSync(join(folder, name + '.gz')).size;
    } catch {
      // no compressed copy: sent as it is
    }
    bytes += size;
  }
  return bytes / 1024;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const figure = (values) => `${Math.min(...values).toFixed(3)} ${median(values).toFixed(3)}`;
const verdict = (met) => (met ? 'ok' : 'OVER GOAL');

// Each program, and each of its screens, in a fresh browser, one after the other in a rotating
// order; the first frame is timed for the pages alone.
const programs = [['empty page with a canvas', emptyFolder, emptyScreens], ['page', pageFolder, pageScreens]];
if (otherFolder) programs.push(['other page', otherFolder, pageScreens]);
const runs = programs.flatMap(([name, folder, shown]) => Object.entries(shown).map(([screen, reach]) => [name, folder, screen, reach]));
const rest = new Map(runs.map(([name, , screen]) => [`${name}, ${screen}`, []]));
const first = new Map(programs.slice(1).map(([name]) => [name, []]));
try {
  for (let round = 0; round < rounds; ++round) {
    for (let i = 0; i < runs.length; ++i) {
      const [name, folder, screen, reach] = runs[(i + round) % runs.length];
      rest.get(`${name}, ${screen}`).push(await resting(folder, screen, reach));
    }
    for (let i = 0; i < programs.length; ++i) {
      const [name, folder] = programs[(i + round) % programs.length];
      if (first.has(name)) first.get(name).push(await firstFrameMs(folder));
    }
  }
} finally {
  rmSync(emptyFolder, { recursive: true, force: true });
}

console.log(`browser: renderer CPU on a still screen, % of one core over ${windowMs / 1000} s after ${settleMs / 1000} s; ` +
            `${rounds} rounds side by side; min median; animation frames asked for in the window (max), the audio's state`);
const percents = (key) => rest.get(key).map((r) => r.percent);
for (const [key, values] of rest) {
  const states = [...new Set(values.map((r) => r.audio))].join('/');
  console.log(`  ${key.padEnd(36)} ${figure(values.map((r) => r.percent))}  frames ${Math.max(...values.map((r) => r.frames))}` +
              `  audio ${states}`);
}
const empty = median(percents('empty page with a canvas, empty'));
// The page's worst screen is its figure.
const ratios = Object.keys(pageScreens).map((screen) => [screen, median(percents(`page, ${screen}`)) / empty]);
const [worstScreen, restRatio] = ratios.reduce((a, b) => (b[1] > a[1] ? b : a));
console.log(`  page / empty page (medians): ${ratios.map(([screen, ratio]) => `${screen} ${ratio.toFixed(2)}`).join(', ')}; ` +
            `worst ${restRatio.toFixed(2)} (goal <= ${goals.restRatio}, ${verdict(restRatio <= goals.restRatio)})`);
console.log('browser: first frame from navigation over 10 Mbit/s, 40 ms, no cache; ms min median');
for (const [name, values] of first)
  console.log(`  ${name.padEnd(28)} ${Math.min(...values).toFixed(0)} ${median(values).toFixed(0)}`);
const firstMs = median(first.get('page'));
const pageKb = gzippedKb(pageFolder);
console.log(`browser: page weight gzipped ${pageKb.toFixed(0)} KB (goal <= ${goals.pageKb}, ${verdict(pageKb <= goals.pageKb)})` +
            (otherFolder ? `; other page ${gzippedKb(otherFolder).toFixed(0)} KB` : ''));
console.log(`browser summary: at rest ${restRatio.toFixed(2)} x an empty page on ${worstScreen} (goal <= ${goals.restRatio}, ` +
            `${verdict(restRatio <= goals.restRatio)}); page ${pageKb.toFixed(0)} KB gzipped (goal <= ${goals.pageKb}, ` +
            `${verdict(pageKb <= goals.pageKb)}); first frame ${firstMs.toFixed(0)} ms at 10 Mbit/s (goal <= ` +
            `${goals.firstFrameMs}, ${verdict(firstMs <= goals.firstFrameMs)})`);
