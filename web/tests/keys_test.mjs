// SPDX-License-Identifier: GPL-3.0-or-later
// Every key clicked with the pointer from several states, and texts typed into the display, under
// a Spanish browser: after each, the display, the memory indicator and any dialog or error box
// are the console's answers to the same keys; while a dialog is open the display still shows
// what it showed before the key. A pasted million digits is read as the console reads it.
// Usage: node keys_test.mjs SITE CHROMIUM CONSOLE
import { check, consoleAnswers, controlRows, noErrors, openPage, run, shown, waitShown } from './harness.mjs';

const captionOfType = { error: 'Error', warning: 'Warning', information: 'Information' };

// Each key after a positive and a negative value, after a pending operation, and on the first 0.
function everyKeyScript(captions) {
  const lines = [];
  for (const key of captions) lines.push('C', 'MC', '7', ',', '5', key, '=', '+/-', key, 'M+', '3', key);
  for (const key of captions) lines.push('C', 'MC', key);
  lines.push('C', '1', '2', '+', '3', '=', '=', 'MS', '*', 'MR', '=', 'CE', '9', 'Retroceso', 'Retroceso', '%');
  // A division by zero: its dialog comes before the display shows the accumulator.
  lines.push('C', '5', '/', '0', '=');
  // Typed texts: a plain one, one the engine refuses, an empty one, one too big for a double.
  lines.push('type 3,25', '*32', 'type abc', '+', 'type ', '=', 'type 1E5000', 'raíz', 'type -0,5', '1/x');
  // A pasted text of a million digits, read without hanging the page.
  lines.push(`type ${'9'.repeat(1000000)},5`, '+/-', 'C');
  return lines;
}

async function typeIntoDisplay(page, text) {
  await page.locator('#Pantalla').click();
  await page.keyboard.press('Control+A');
  if (text === '') await page.keyboard.press('Backspace');
  else if (text.length > 100) await page.locator('#Pantalla').fill(text);
  else await page.keyboard.type(text);
}

async function closeBox(page, answer, before) {
  const want = answer.error !== null
    ? { id: 'error-box', caption: 'Marbeto', text: answer.error }
    : { id: 'message', caption: captionOfType[answer.dialog.type], text: answer.dialog.text };
  const open = await waitShown(page, (state) => state.dialog !== null, `the ${want.id} after "${answer.key}"`);
  check(JSON.stringify(open.dialog) === JSON.stringify(want),
        `after "${answer.key}" the box is ${JSON.stringify(open.dialog)}, not ${JSON.stringify(want)}`);
  check(open.display === before.display,
        `while the box of "${answer.key}" is open the display shows "${open.display}", not "${before.display}"`);
  await page.locator(`#${want.id} .ok`).click();
}

await run(async ({ browser, server, console }) => {
  const context = await browser.newContext({ locale: 'es-ES' });
  const page = await openPage(context, server.url);
  const rows = (await controlRows(page)).filter((row) => row.kind === 'Key');
  const idOf = new Map(rows.map((row) => [row.caption, row.name]));
  const script = everyKeyScript(rows.map((row) => row.caption));
  const answers = consoleAnswers(console, ['sep ,', ...script]).slice(1);
  let before = await shown(page);
  for (const [index, line] of script.entries()) {
    const answer = answers[index];
    if (line.startsWith('type ')) await typeIntoDisplay(page, line.slice(5));
    else await page.locator(`#${idOf.get(line)}`).click();
    if (answer.dialog !== null || answer.error !== null) await closeBox(page, answer, before);
    before = await waitShown(page,
      (state) => state.dialog === null && state.display === answer.display && state.indicator === answer.indicator,
      `step ${index + 1} "${line}" to show "${answer.display}" and "${answer.indicator}"`);
  }
  noErrors(page);
});
