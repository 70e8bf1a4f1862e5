// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start-up against the least page's in headless Chromium, pages alternating: for each
// run, from the start of navigation to the keypad painted (the first frame after the key "7" has
// its box), and from the pointer's press on that key (real pointer input) to its answer in the
// display; cold (a new profile: no cache, no service worker) and from the service worker's cache
// (the same profile again with the network off). Prints the medians and the ratio of the sums.
// Usage: node bench/startup_web.mjs MODULES_DIR CHROMIUM RUNS NAME=URL…

import { createRequire } from "node:module";
import path from "node:path";

const [modules, executablePath, runsText, ...named] = process.argv.slice(2);
const { chromium } = createRequire(path.join(path.resolve(modules), "package.json"))("playwright-core");
const runs = Number(runsText);
const pages = named.map(item => ({ name: item.slice(0, item.indexOf("=")), url: item.slice(item.indexOf("=") + 1) }));

// In every document before its own scripts: the time of the first press of a pointer.
const notePress = () => addEventListener("pointerdown", event => { window.benchPress ??= event.timeStamp; }, true);
// The key "7", painted: the time of the frame after it has a box, and its centre.
const keyPainted = () => {
  const key = [...document.querySelectorAll("button")].find(button => button.textContent.trim() === "7");
  const box = key?.getBoundingClientRect();
  if (!box || box.width === 0) return false;
  return new Promise(done => requestAnimationFrame(() =>
    done({ at: performance.now(), x: box.left + box.width / 2, y: box.top + box.height / 2 })));
};

async function startUp(context, url) {
  const page = await context.newPage();
  await page.addInitScript(notePress);
  await page.goto(url, { waitUntil: "commit" });
  const painted = await (await page.waitForFunction(keyPainted, null, { polling: 1 })).jsonValue();
  const display = await page.getByRole("textbox", { name: "Pantalla", exact: true }).elementHandle();
  const before = await display.inputValue();
  await page.mouse.click(painted.x, painted.y);
  const answered = await (await page.waitForFunction(
    ([field, shown]) => field.value !== shown && performance.now() - window.benchPress, [display, before],
    { polling: 1 })).jsonValue();
  return { page, painted: painted.at, answered };
}

// The page's service worker in control of a document, so that the next load comes from its cache.
const workerInControl = page => page.evaluate(async () => {
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller) await new Promise(done => navigator.serviceWorker.addEventListener("controllerchange", done));
});

const root = process.getuid?.() === 0 ? ["--no-sandbox"] : [];
const browser = await chromium.launch({
  executablePath, headless: true,
  args: [...root, "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
});
const results = new Map(pages.map(({ name }) => [name, { cold: [], cached: [] }]));
try {
  for (let run = 0; run <= runs; ++run) {
    for (const { name, url } of pages) {
      const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
      const cold = await startUp(context, url);
      await workerInControl(cold.page);
      await cold.page.close();
      await context.setOffline(true);
      const cached = await startUp(context, url);
      await context.close();
      if (run === 0) continue;  // the first round warms the files and the browser
      results.get(name).cold.push(cold);
      results.get(name).cached.push(cached);
    }
  }
} finally {
  await browser.close();
}

const median = values => {
  const sorted = [...values].sort((a, b) => a - b);
  return (sorted[(sorted.length - 1) >> 1] + sorted[sorted.length >> 1]) / 2;
};
const summary = {};
console.log(`runs: ${runs} each, alternating, after one round of warming; medians in ms`);
for (const [name, modes] of results) {
  for (const [mode, list] of Object.entries(modes)) {
    const painted = median(list.map(r => r.painted));
    const answered = median(list.map(r => r.answered));
    summary[`${name} ${mode}`] = painted + answered;
    console.log(`  ${name.padEnd(12)} ${mode.padEnd(7)} keypad painted ${painted.toFixed(1).padStart(7)}` +
                `   key answered after ${answered.toFixed(1).padStart(6)}   start ${(painted + answered).toFixed(1).padStart(7)}`);
  }
}
if (pages.length === 2) {
  const [page, least] = pages.map(p => p.name);
  for (const mode of ["cold", "cached"])
    console.log(`ratio ${page}/${least} ${mode}: ${(summary[`${page} ${mode}`] / summary[`${least} ${mode}`]).toFixed(2)}x`);
}
