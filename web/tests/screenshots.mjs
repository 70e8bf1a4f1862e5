// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the page's pictures for the documentation: a desktop window and a phone, both at device
// pixel ratio 2 after 1/32 of 1200 mm, the memory holding a value.
// Usage: node web/tests/screenshots.mjs SITE CHROMIUM DOCS_DIR   (docs/web-desktop.png, docs/web-phone.png)
import path from 'node:path';
import { openPage, run, waitShown } from './harness.mjs';

const shots = [
  ['web-desktop.png', { viewport: { width: 560, height: 600 } }],
  ['web-phone.png', { viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true }],
];

await run(async ({ browser, server, console: docs }) => {
  for (const [name, options] of shots) {
    const context = await browser.newContext({ locale: 'es-ES', deviceScaleFactor: 2, ...options });
    const page = await openPage(context, server.url);
    for (const id of ['Boton1', 'Boton2', 'Boton0', 'Boton0', 'BotonMS', 'Button17'])
      await page.locator(`#${id}`).click();
    await waitShown(page, (state) => state.display === '37,5', 'the display to show 37,5');
    await page.locator('#Pantalla').focus();
    await page.screenshot({ path: path.join(docs, name) });
    await context.close();
  }
});
