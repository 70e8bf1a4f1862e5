// SPDX-License-Identifier: GPL-3.0-or-later
// The page as an app and on any screen: Chromium's installability check answers no error, and
// once loaded the page reloads and computes with the server gone and the network off; on a phone
// and a desktop viewport at device pixel ratios 1 and 2 every control is inside the page, none
// overlaps another but its frame, and nothing scrolls sideways; the hand pointer where the table
// has it, and the red label; a key pressed before the engine has loaded.
// Usage: node install_and_layout_test.mjs SITE CHROMIUM
import { check, controlRows, noErrors, openPage, run, waitShown, withProfile } from './harness.mjs';

const viewports = [{ width: 360, height: 640 }, { width: 1280, height: 800 }];

async function sum(page) {
  for (const id of ['BotonC', 'Boton1', 'BotonSuma', 'Boton2', 'BotonIgual']) await page.locator(`#${id}`).click();
  await waitShown(page, (state) => state.display === '3', '1 + 2 = to show 3');
}

async function installAndGoOffline(executablePath, server) {
  await withProfile(executablePath, async (context) => {
    const page = await openPage(context, server.url);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done));
    });
    const session = await context.newCDPSession(page);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    await session.detach();
    check(installabilityErrors.length === 0, `not installable: ${JSON.stringify(installabilityErrors)}`);
    await server.close();
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.marbetoPage?.engine !== undefined, null, { timeout: 10000 });
    await sum(page);
    noErrors(page);
  });
}

// Each control's box in CSS pixels, with the frame it sits in.
const boxes = (page) => page.evaluate(() => [...document.querySelectorAll('.control, .menu-title')].map((element) => {
  const box = element.getBoundingClientRect();
  return { id: element.id, frame: element.parentElement.closest('fieldset')?.id,
    left: box.left, top: box.top, right: box.right, bottom: box.bottom };
}));

function checkLayout(found, viewport, where) {
  for (const box of found)
    check(box.left >= 0 && box.top >= 0 && box.right <= viewport.width && box.bottom <= viewport.height,
          `${where}: ${box.id} at ${JSON.stringify(box)} is outside the page`);
  for (const [index, a] of found.entries())
    for (const b of found.slice(index + 1)) {
      const apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
      check(apart || a.frame === b.id || b.frame === a.id, `${where}: ${a.id} and ${b.id} overlap`);
    }
}

// The hand over the keys the table gives it, the arrow over the others; the label red.
async function checkPointersAndLabel(page, rows) {
  const looks = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('.control')]
    .map((element) => [element.id, getComputedStyle(element).cursor]).concat(
      [['label', getComputedStyle(document.getElementById('Label1')).color]])));
  for (const row of rows.filter((control) => control.kind === 'Key'))
    check(looks[row.name] === (row.hand ? 'pointer' : 'default'), `the pointer over ${row.name} is ${looks[row.name]}`);
  check(looks.label === 'rgb(200, 0, 0)', `the label is ${looks.label}`);
}

async function checkViewports(browser, url) {
  for (const viewport of viewports)
    for (const deviceScaleFactor of [1, 2]) {
      const where = `${viewport.width}x${viewport.height} at ${deviceScaleFactor}`;
      const context = await browser.newContext({ locale: 'es-ES', viewport, deviceScaleFactor,
        isMobile: viewport.width < 400, hasTouch: viewport.width < 400 });
      const page = await openPage(context, url);
      checkLayout(await boxes(page), viewport, where);
      await checkPointersAndLabel(page, await controlRows(page));
      const scroll = await page.evaluate(() => document.documentElement.scrollWidth);
      check(scroll <= viewport.width, `${where}: the page is ${scroll} wide`);
      await sum(page);
      noErrors(page);
      await context.close();
    }
}

// The window is there before the engine: a key pressed while the module still loads is answered
// once it has.
async function keyBeforeTheEngine(browser, url) {
  const context = await browser.newContext({ locale: 'es-ES' });
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await context.route('**/marbeto-page.wasm', async (route) => { await released; await route.continue(); });
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await page.locator('#Boton7').click();
  const early = await page.evaluate(() => [document.getElementById('Pantalla').value, window.marbetoPage.engine]);
  check(early[0] === '0' && early[1] === undefined, `before the engine loaded: ${JSON.stringify(early)}`);
  release();
  await waitShown(page, (state) => state.display === '07', '7, pressed before the engine loaded, to show 07');
  await context.close();
}

await run(async ({ browser, server, executablePath }) => {
  await keyBeforeTheEngine(browser, server.url);
  await checkViewports(browser, server.url);
  await installAndGoOffline(executablePath, server);
});
