// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and the menu: the display focused with its text selected at start, Tab and
// Shift+Tab round the table's tab order, the arrows on a key, Enter and Space on a focused key,
// a click in the display placing the caret; the menu by the mouse, by its access keys and its
// letters; each dialog kind and the error box closed by Enter, Escape and OK, modal, the state
// kept and the focus back where it was; Salir in a tab, and in a window the page may close.
// Usage: node keyboard_and_menu_test.mjs SITE CHROMIUM
import { check, controlRows, noErrors, openPage, run, shown, waitShown } from './harness.mjs';

const aboutText = 'Marbeto\n     VERSIÓN BETA\n\nMás información en:\n  https://marbeto.example\n\n' +
  'Para cualquier sugerencia:\n  sugerencias@marbeto.example\n\n';
const helpText = 'La ayuda estará implementada en la versión final.';

const selection = (page) => page.evaluate(() => {
  const field = document.activeElement;
  return { id: field.id, start: field.selectionStart, end: field.selectionEnd, length: field.value?.length };
});

async function checkWholeTextSelected(page, where) {
  const got = await selection(page);
  check(got.start === 0 && got.end === got.length, `${where}: ${got.id} has ${got.start}..${got.end} of ${got.length} selected`);
}

async function checkFocus(page, id, where) {
  const state = await shown(page);
  check(state.focus === id, `${where}: the focus is on ${state.focus}, not ${id}`);
}

async function walkTabOrder(page, order) {
  await checkFocus(page, 'Pantalla', 'at start');
  await checkWholeTextSelected(page, 'at start');
  for (const [index, id] of [...order.slice(1), order[0]].entries()) {
    await page.keyboard.press('Tab');
    await checkFocus(page, id, `Tab ${index + 1}`);
  }
  await checkWholeTextSelected(page, 'Tab round to the display');
  for (const id of [...order].reverse()) {
    await page.keyboard.press('Shift+Tab');
    await checkFocus(page, id, 'Shift+Tab');
  }
}

async function walkArrows(page, order) {
  await page.locator('#Button34').focus();
  for (const [key, id] of [['ArrowRight', order[2]], ['ArrowDown', order[3]], ['ArrowLeft', order[2]],
    ['ArrowUp', order[1]], ['ArrowUp', order[0]]]) {
    await page.keyboard.press(key);
    await checkFocus(page, id, `${key} among the keys`);
  }
  await checkWholeTextSelected(page, 'an arrow back to the display');
}

async function pressFocusedKeys(page) {
  await page.locator('#BotonC').click();
  await page.locator('#Boton7').focus();
  await page.keyboard.press('Enter');
  await waitShown(page, (state) => state.display === '07', 'Enter on 7 to show 07');
  await page.keyboard.press('ArrowLeft');  // to 8, the previous tab place
  await page.keyboard.press('Space');
  await waitShown(page, (state) => state.display === '078', 'Space on 8 to show 078');
}

async function clickPlacesCaret(page) {
  const box = await page.locator('#Pantalla').boundingBox();
  await page.mouse.click(box.x + box.width - 4, box.y + box.height / 2);
  const got = await selection(page);
  check(got.id === 'Pantalla' && got.start === got.end && got.end === got.length,
        `a click at the display's end gives ${JSON.stringify(got)}, not the caret at the end`);
}

// Opens a dialog with open(), checks it, closes it with close(); the focus goes back to returnTo.
async function dialogRoundTrip(page, { open, id, caption, text, close, returnTo }) {
  await open();
  const state = await waitShown(page, (s) => s.dialog !== null, `the ${caption} dialog`);
  check(state.dialog.id === id && state.dialog.caption === caption && state.dialog.text === text,
        `the dialog shows ${JSON.stringify(state.dialog)}`);
  check(await page.evaluate((dialog) => document.activeElement === document.querySelector(`#${dialog} .ok`), id),
        `the ${caption} dialog's OK does not have the focus`);
  // Modal: a click on a key behind it does nothing.
  const seven = await page.locator('#Boton7').boundingBox();
  await page.mouse.click(seven.x + 5, seven.y + 5);
  await close();
  const after = await waitShown(page, (s) => s.dialog === null, `the ${caption} dialog to close`);
  check(after.display === state.display, `behind the dialog a click changed the display to ${after.display}`);
  check(after.focus === returnTo, `after the ${caption} dialog the focus is on ${after.focus}, not ${returnTo}`);
}

async function menuAndDialogs(page) {
  const mouse = (...ids) => async () => { for (const id of ids) await page.locator(`#${id}`).click(); };
  const keys = (...names) => async () => { for (const name of names) await page.keyboard.press(name); };
  await page.locator('#Boton5').focus();
  await dialogRoundTrip(page, { open: mouse('Ayuda1', 'Acercade1'), id: 'message', caption: 'Information',
    text: aboutText, close: keys('Enter'), returnTo: 'Boton5' });
  await dialogRoundTrip(page, { open: mouse('Ayuda1', 'Ayuda2'), id: 'message', caption: 'Warning',
    text: helpText, close: keys('Escape'), returnTo: 'Boton5' });
  await dialogRoundTrip(page, { open: keys('Alt+y', 'ArrowDown', 'Enter'), id: 'message', caption: 'Information',
    text: aboutText, close: mouse('message .ok'), returnTo: 'Boton5' });
  await dialogRoundTrip(page, { open: keys('Alt+y', 't'), id: 'message', caption: 'Warning', text: helpText,
    close: keys('Enter'), returnTo: 'Boton5' });
  // Escape in a menu closes it to its title, a second Escape goes back to the key.
  await keys('Alt+a', 'Escape')();
  await checkFocus(page, 'Archivo1', 'Escape in the menu Archivo');
  check(await page.locator('#Salir1').isHidden(), 'Escape left the menu Archivo open');
  await keys('ArrowRight')();
  await checkFocus(page, 'Ayuda1', 'Right from Archivo');
  await keys('Escape')();
  await checkFocus(page, 'Boton5', 'Escape on the menu bar');
  // The Error kind: the root of a negative number, closed by Escape and by Enter.
  for (const close of [keys('Escape'), keys('Enter')]) {
    await page.locator('#Pantalla').fill('-4');
    await dialogRoundTrip(page, { open: mouse('BotonRaiz'), id: 'message', caption: 'Error',
      text: 'No se puede hacer la raíz de un número negativo.', close, returnTo: 'BotonRaiz' });
  }
  // The error box: a text the engine cannot read, the box closed each way, the state kept.
  for (const close of [keys('Enter'), keys('Escape'), mouse('error-box .ok')]) {
    await page.locator('#Pantalla').fill('1,5x');
    await dialogRoundTrip(page, { open: mouse('BotonSuma'), id: 'error-box', caption: 'Marbeto',
      text: "'1,5x' is not a valid floating point value.", close, returnTo: 'BotonSuma' });
  }
  await page.locator('#Pantalla').fill('2');
  for (const id of ['BotonSuma', 'Boton3', 'BotonIgual']) await page.locator(`#${id}`).click();
  await waitShown(page, (state) => state.display === '5', 'after the error boxes 2 + 3 = to show 5');
}

async function quitInATab(page) {
  await page.keyboard.press('Alt+a');
  await page.keyboard.press('s');
  const ended = await page.locator('#ended');
  await ended.waitFor({ state: 'visible', timeout: 5000 });
  check(await page.locator('#window').isHidden(), 'after Salir the calculator is still shown');
  check((await ended.textContent()).startsWith('Marbeto ha terminado.'), `after Salir: ${await ended.textContent()}`);
}

// A window a page may close, as an installed app's is: Salir closes it.
async function quitClosesItsWindow(context, url) {
  const opener = await context.newPage();
  await opener.goto(url);
  const [popup] = await Promise.all([context.waitForEvent('page'), opener.evaluate((at) => window.open(at), url)]);
  await popup.waitForFunction(() => window.marbetoPage?.engine !== undefined, null, { timeout: 10000 });
  const closed = popup.waitForEvent('close', { timeout: 5000 });
  await popup.locator('#Archivo1').click();
  // The window may close before the driver has finished its click; only a click that fails on a
  // window still open is a fault.
  await popup.locator('#Salir1').click({ noWaitAfter: true }).catch((error) => {
    if (!popup.isClosed()) throw error;
  });
  await closed;
}

await run(async ({ browser, server }) => {
  const context = await browser.newContext({ locale: 'es-ES' });
  const page = await openPage(context, server.url);
  const order = (await controlRows(page)).filter((row) => row.tab >= 0).sort((a, b) => a.tab - b.tab)
    .map((row) => row.name);
  await walkTabOrder(page, order);
  await walkArrows(page, order);
  await pressFocusedKeys(page);
  await clickPlacesCaret(page);
  await menuAndDialogs(page);
  await quitInATab(page);
  noErrors(page);
  await quitClosesItsWindow(context, server.url);
});
