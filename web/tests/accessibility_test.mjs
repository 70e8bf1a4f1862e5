// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader meets, read from Chromium's accessibility tree: every control by its role
// and the table's name, the frames named, the menu bar, the result of each key in the live
// region in the window's words, the dialogs as dialogs; axe-core finds no violation, with a
// dialog open or not. And the separator from the browser's languages, at start and on a change.
// Usage: node accessibility_test.mjs SITE CHROMIUM
import { createRequire } from 'node:module';
import { check, controlRows, noErrors, openPage, run, waitShown } from './harness.mjs';

const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const roleOfKind = { Key: 'button', Edit: 'textbox', Group: 'group', Label: 'StaticText' };

async function axeViolations(page, where) {
  await page.addScriptTag({ path: axeSource });
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
    .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`));
  check(violations.length === 0, `axe-core ${where}: ${violations.join('; ')}`);
}

async function tree(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role?.value, name: node.name?.value ?? '',
  }));
}

async function checkControlsInTree(page, rows) {
  const nodes = await tree(page);
  const has = (role, name) => nodes.some((node) => node.role === role && node.name === name);
  for (const row of rows.filter((control) => control.kind !== 'Label'))
    check(has(roleOfKind[row.kind], row.accessibleName), `no ${roleOfKind[row.kind]} "${row.accessibleName}" in the tree`);
  // Written down: what the table's words make of a few keys, and the frames.
  for (const [role, name] of [['button', '1/32, dividir por 32'], ['button', '7'], ['button', 'raíz, raíz cuadrada'],
    ['button', 'Pies --> m, pies a metros'], ['group', 'Escalas'], ['group', 'Teclado'], ['group', 'Unidades'],
    ['textbox', 'Indicador de memoria'], ['menubar', 'Menú'], ['menuitem', 'Archivo'], ['menuitem', 'Ayuda'],
    ['StaticText', 'VERSIÓN BETA']])
    check(has(role, name), `no ${role} "${name}" in the tree`);
}

async function checkSpokenResults(page) {
  const steps = [['BotonC', '0'], ['Boton7', '07'], ['BotonMS', 'La memoria guarda un valor'],
    ['BotonSuma', '07'], ['Boton2', '2'], ['BotonIgual', '9'], ['BotonMR', '7. La memoria guarda un valor'],
    ['BotonMC', 'La memoria está vacía'], ['Button17', '0,21875']];
  for (const [id, words] of steps) {
    await page.locator(`#${id}`).click();
    await waitShown(page, (state) => state.spoken === words, `the live region to say "${words}" after ${id}`);
  }
  const nodes = await tree(page);
  check(nodes.some((node) => node.role === 'status'), 'no live region (status) in the tree');
  check(nodes.some((node) => node.role === 'StaticText' && node.name === '0,21875'),
        'the live region\'s text is not in the tree');
}

async function checkDialogsInTree(page) {
  await page.locator('#Ayuda1').click();
  await page.locator('#Acercade1').click();
  await waitShown(page, (state) => state.dialog !== null, 'the about dialog');
  check((await tree(page)).some((node) => node.role === 'dialog' && node.name === 'Information'),
        'no dialog "Information" in the tree');
  await axeViolations(page, 'with the about dialog open');
  await page.keyboard.press('Enter');
  await page.locator('#Pantalla').fill('x');
  await page.locator('#BotonRaiz').click();
  await waitShown(page, (state) => state.dialog !== null, 'the error box');
  check((await tree(page)).some((node) => node.role === 'alertdialog' && node.name === 'Marbeto'),
        'no alert dialog "Marbeto" in the tree');
  await page.keyboard.press('Enter');
}

// 1 / 4 =: the result written with the separator.
const quarter = ['Boton1', 'BotonDivision', 'Boton4', 'BotonIgual'];

async function checkSeparator(browser, url) {
  for (const [locale, shows] of [['es-ES', '0,25'], ['en-US', '0.25']]) {
    const page = await openPage(await browser.newContext({ locale }), url);
    for (const id of quarter) await page.locator(`#${id}`).click();
    await waitShown(page, (state) => state.display === shows, `"${shows}" under ${locale}`);
    noErrors(page);
  }
  // The languages change while the page runs: the next separator typed is the new one.
  const page = await openPage(await browser.newContext({ locale: 'en-US' }), url);
  await page.evaluate(() => {
    Object.defineProperty(navigator, 'languages', { get: () => ['es-ES', 'en-US'], configurable: true });
    window.dispatchEvent(new Event('languagechange'));
  });
  for (const id of quarter) await page.locator(`#${id}`).click();
  await waitShown(page, (state) => state.display === '0,25', '"0,25" after the languages became Spanish');
  noErrors(page);
}

await run(async ({ browser, server }) => {
  const page = await openPage(await browser.newContext({ locale: 'es-ES' }), server.url);
  const rows = await controlRows(page);
  await checkControlsInTree(page, rows);
  await axeViolations(page, 'at start');
  await checkSpokenResults(page);
  await checkDialogsInTree(page);
  noErrors(page);
  await checkSeparator(browser, server.url);
});
