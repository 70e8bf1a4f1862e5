// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share: the site served on 127.0.0.1, Debian's Chromium headless through
// playwright-core, both ended however a test ends, and waits that say what they saw.
import { spawnSync } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import http from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const types = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
  '.wasm': 'application/wasm', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// The site's folder served as a static host would, until close().
export async function serveSite(site) {
  const server = http.createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/\/$/, '/index.html');
    const file = path.join(site, path.normalize(name));
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

// The command line: SITE CHROMIUM [CONSOLE].
export function argumentsOf() {
  const [site, executablePath, console] = process.argv.slice(2);
  return { site: path.resolve(site), executablePath, console };
}

// Runs test(browser, site) with a browser and the site served; ends both, and reports one line
// and exit status 1 on a failure, an uncaught error in a page included.
export async function run(test) {
  const { site, executablePath, console } = argumentsOf();
  const server = await serveSite(site);
  const browser = await chromium.launch({ executablePath, headless: true, chromiumSandbox: false });
  let status = 0;
  try {
    await test({ browser, server, console, executablePath });
  } catch (failure) {
    process.stderr.write(`${failure.message.split('\n')[0]}\n`);
    status = 1;
  } finally {
    await browser.close();
    await server.close();
  }
  process.exit(status);
}

// fn(context) in a browser with a profile of its own, as an installed app's, removed afterwards.
export async function withProfile(executablePath, fn) {
  const profile = await mkdtemp(path.join(os.tmpdir(), 'marbeto-page-profile-'));
  const context = await chromium.launchPersistentContext(profile,
    { executablePath, headless: true, chromiumSandbox: false, locale: 'es-ES' });
  try {
    await fn(context);
  } finally {
    await context.close();
    await rm(profile, { recursive: true, force: true });
  }
}

export function check(condition, message) {
  if (!condition) throw new Error(message);
}

// A new page in context at the site, the calculator built; any uncaught error in it fails the test.
export async function openPage(context, url) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.on('console', (message) => message.type() === 'error' && page.errors.push(message.text()));
  await page.goto(url);
  await page.waitForFunction(() => window.marbetoPage?.engine !== undefined, null, { timeout: 10000 });
  return page;
}

export function noErrors(page) {
  check(page.errors.length === 0, `uncaught in the page: ${page.errors.join(' | ')}`);
}

// What the page shows: the display, the memory indicator, the open dialog.
export function shown(page) {
  return page.evaluate(() => {
    const open = document.querySelector('dialog[open]');
    return {
      display: document.getElementById('Pantalla').value,
      indicator: document.getElementById('CampoMemoria').value,
      dialog: open && { id: open.id, caption: open.querySelector('.caption').textContent,
        text: open.querySelector('.text').textContent },
      spoken: document.getElementById('spoken').textContent,
      focus: document.activeElement && document.activeElement.id,
    };
  });
}

// Waits until what(shown) holds, up to 5 s; then fails saying what it waited for and saw.
export async function waitShown(page, what, description) {
  let last;
  for (const end = Date.now() + 5000; Date.now() < end;) {
    last = await shown(page);
    if (what(last)) return last;
    await page.waitForTimeout(20);
  }
  throw new Error(`waited for ${description}; saw ${JSON.stringify(last)}`);
}

// The console's answers to a key script, one object a line.
export function consoleAnswers(console, lines) {
  const answer = spawnSync(process.execPath, [console],
    { input: `${lines.join('\n')}\n`, encoding: 'utf8', maxBuffer: 1 << 30 });
  check(answer.status === 0, `the console refused the script: ${answer.stderr}`);
  return answer.stdout.trim().split('\n').map((line) => JSON.parse(line));
}

// Every control's row, as the page reads the table.
export function controlRows(page) {
  return page.evaluate(() => {
    const engineRows = window.marbetoPage.engine.controls();
    const rows = [];
    for (let i = 0; i < engineRows.size(); i++) rows.push(engineRows.get(i));
    engineRows.delete();
    return rows;
  });
}
