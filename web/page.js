// SPDX-License-Identifier: GPL-3.0-or-later
// The page over the engine: the window built from the control and menu tables, each key and
// command run by the engine, what they leave shown in order, and the focus walked by the keys.
'use strict';

// An engine list as an array; the engine's copy is freed.
function toArray(list) {
  const items = [];
  for (let i = 0; i < list.size(); i++) items.push(list.get(i));
  list.delete();
  return items;
}

// "&Archivo": the caption without "&", and its access letter.
function parseCaption(caption) {
  const at = caption.indexOf('&');
  if (at < 0) return { text: caption, letter: '', at: -1 };
  return { text: caption.slice(0, at) + caption.slice(at + 1), letter: caption[at + 1].toLowerCase(), at };
}

function captionNodes(caption) {
  const { text, at } = parseCaption(caption);
  if (at < 0) return [document.createTextNode(text)];
  const letter = document.createElement('u');
  letter.textContent = text[at];
  return [document.createTextNode(text.slice(0, at)), letter, document.createTextNode(text.slice(at + 1))];
}

// The decimal separator of the user's first language, as the browser formats numbers for it.
function separatorFromLanguages() {
  const parts = new Intl.NumberFormat(navigator.languages).formatToParts(1.5);
  const decimal = parts.find((part) => part.type === 'decimal');
  return decimal ? decimal.value : '.';
}

function placeAt(element, row, origin) {
  element.style.setProperty('--x', row.left - origin.left);
  element.style.setProperty('--y', row.top - origin.top);
  element.style.setProperty('--w', row.width);
  element.style.setProperty('--h', row.height);
}

function makeControl(row) {
  let element;
  if (row.kind === 'Key') {
    element = document.createElement('button');
    element.type = 'button';
    element.className = row.hand ? 'control key hand' : 'control key';
    element.textContent = row.caption;
    if (row.accessibleName !== row.caption) element.setAttribute('aria-label', row.accessibleName);
    if (row.toolTip) element.title = row.toolTip;
  } else if (row.kind === 'Edit') {
    element = document.createElement('input');
    element.type = 'text';
    element.className = 'control edit';
    element.value = row.text;
    element.autocomplete = 'off';
    element.spellcheck = false;
    element.setAttribute('aria-label', row.accessibleName);
  } else if (row.kind === 'Group') {
    element = document.createElement('fieldset');
    element.className = 'control group';
    element.setAttribute('aria-label', row.accessibleName);
  } else {
    element = document.createElement('div');
    element.className = 'control label';
    element.textContent = row.caption;
  }
  element.id = row.name;
  if (row.description) {
    const description = document.createElement('span');
    description.id = `${row.name}-description`;
    description.className = 'unseen';
    description.textContent = row.description;
    element.setAttribute('aria-describedby', description.id);
    element.description = description;
  }
  return element;
}

// Every control in the surface, a key inside its frame.
function buildWindow(rows, surface) {
  const byName = new Map(rows.map((row) => [row.name, makeControl(row)]));
  const origin = { left: 0, top: 0 };
  for (const row of rows) {
    const element = byName.get(row.name);
    const frame = row.group ? rows.find((other) => other.name === row.group) : null;
    placeAt(element, row, frame || origin);
    (frame ? byName.get(frame.name) : surface).append(element);
    if (element.description) surface.append(element.description);
  }
  return byName;
}

// A modal dialog whose one OK (Enter, Escape or the mouse) closes it; resolves when closed.
function showDialog(dialog, caption, text) {
  dialog.querySelector('.caption').textContent = caption;
  dialog.querySelector('.text').textContent = text;
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(), { once: true });
    dialog.showModal();
    dialog.querySelector('.ok').focus();
  });
}

function setUpDialogs(okCaption) {
  for (const dialog of document.querySelectorAll('dialog')) {
    const ok = dialog.querySelector('.ok');
    ok.textContent = okCaption;
    ok.addEventListener('click', () => dialog.close());
    // A click beside the box, on the page it covers, leaves the focus on OK.
    document.addEventListener('mousedown', (event) => dialog.open && event.target !== ok && event.preventDefault(),
                              true);
  }
}

class Page {
  constructor(engine, facts) {
    this.engine = engine;
    this.calculator = new engine.Calculator();
    this.facts = facts;
    this.spoken = document.getElementById('spoken');
    this.playing = Promise.resolve();
  }

  start() {
    const root = document.documentElement.style;
    root.setProperty('--window-font', this.facts.windowFontPixels);
    root.setProperty('--edit-font', this.facts.editFontPixels);
    root.setProperty('--label-font', this.facts.labelFontPixels);
    setUpDialogs(this.facts.okCaption);
    const byName = buildWindow(toArray(this.engine.controls()), document.getElementById('surface'));
    this.tabOrder = toArray(this.engine.tabOrder()).map((name) => byName.get(name));
    this.display = byName.get('Pantalla');
    this.indicator = byName.get('CampoMemoria');
    this.indicator.readOnly = true;
    for (const [name, element] of byName)
      if (element.tagName === 'BUTTON') element.addEventListener('click', () => this.press(name));
    this.menu = new MenuBar(document.getElementById('menubar'), toArray(this.engine.menuEntries()),
                            (name) => this.command(name));
    document.addEventListener('keydown', (event) => this.walkFocus(event));
    this.readSeparator();
    window.addEventListener('languagechange', () => this.readSeparator());
    this.focusPlace(this.display);
  }

  readSeparator() { this.engine.setDecimalSeparator(separatorFromLanguages()); }

  press(name) {
    this.run(() => this.calculator.pressKey(name, this.display.value, this.indicator.value));
  }

  command(name) {
    this.run(() => this.calculator.runCommand(name, this.display.value, this.indicator.value));
  }

  // One operation at a time: a key pressed while a dialog of the last one is open waits for it.
  run(operation) {
    this.playing = this.playing.then(() => this.play(toArray(operation()))).catch((failure) => reportError(failure));
  }

  async play(effects) {
    for (const effect of effects) {
      switch (effect.kind) {
      case 'display': this.display.value = effect.text; break;
      case 'indicator': this.indicator.value = effect.text; break;
      case 'spoken': this.tell(effect.text); break;
      case 'dialog': await showDialog(document.getElementById('message'), effect.caption, effect.text); break;
      case 'error': await showDialog(document.getElementById('error-box'), effect.caption, effect.text); break;
      case 'quit': this.quit(); break;
      }
    }
  }

  // A new text node each time, so that the same result twice is told twice.
  tell(text) {
    this.spoken.replaceChildren(document.createTextNode(text));
  }

  // An installed app's window closes; a tab cannot be closed by its page, so the page says so.
  quit() {
    window.close();
    if (window.closed) return;
    document.getElementById('window').hidden = true;
    const ended = document.getElementById('ended');
    ended.textContent = this.facts.endedText;
    ended.hidden = false;
  }

  focusPlace(element) {
    element.focus();
    if (element.tagName === 'INPUT') element.select();
  }

  // Tab and Shift+Tab walk the tab places round; on a key the arrows walk them too.
  walkFocus(event) {
    if (event.altKey || event.ctrlKey || event.metaKey || this.menu.isOpen()) return;
    const place = this.tabOrder.indexOf(document.activeElement);
    let step = 0;
    if (event.key === 'Tab') step = event.shiftKey ? -1 : 1;
    else if (place >= 0 && document.activeElement.tagName === 'BUTTON') {
      if (event.key === 'ArrowLeft' || event.key === 'ArrowUp') step = -1;
      if (event.key === 'ArrowRight' || event.key === 'ArrowDown') step = 1;
    }
    if (!step) return;
    event.preventDefault();
    const count = this.tabOrder.length;
    const from = place >= 0 ? place : (step > 0 ? -1 : 0);
    this.focusPlace(this.tabOrder[(from + step + count) % count]);
  }
}

// A menu entry's button, its access letter underlined; the focus reaches it by the menu's keys.
function menuButton(entry, className) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = className;
  button.id = entry.name;
  button.tabIndex = -1;
  button.setAttribute('role', 'menuitem');
  button.letter = parseCaption(entry.caption).letter;
  button.append(...captionNodes(entry.caption));
  return button;
}

// The menu bar: a title opens its menu by the mouse, by Alt and its letter, or by Enter, Space
// or Down; in a menu the arrows, Home, End and an entry's letter choose, Escape closes.
class MenuBar {
  constructor(bar, entries, runCommand) {
    this.bar = bar;
    this.runCommand = runCommand;
    this.titles = [];
    this.returnFocus = null;
    // Where the focus goes back when a menu closes: the last control outside the bar.
    document.addEventListener('focusin', (event) => {
      if (!this.bar.contains(event.target) && !event.target.closest('dialog')) this.returnFocus = event.target;
    });
    for (const entry of entries.filter((row) => row.menu === '')) this.addMenu(entry, entries);
    document.addEventListener('keydown', (event) => this.onAccessKey(event));
    document.addEventListener('pointerdown', (event) => {
      if (this.isOpen() && !this.bar.contains(event.target)) this.close(false);
    });
  }

  addMenu(entry, entries) {
    const holder = document.createElement('div');
    holder.setAttribute('role', 'none');
    const title = menuButton(entry, 'menu-title');
    title.setAttribute('aria-haspopup', 'menu');
    title.setAttribute('aria-expanded', 'false');
    title.setAttribute('aria-keyshortcuts', `Alt+${title.letter.toUpperCase()}`);
    const menu = document.createElement('div');
    menu.className = 'menu';
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', parseCaption(entry.caption).text);
    menu.hidden = true;
    for (const row of entries.filter((other) => other.menu === entry.name)) menu.append(this.makeItem(row));
    title.menu = menu;
    title.addEventListener('click', () => (this.openTitle() === title ? this.close(true) : this.open(title)));
    title.addEventListener('keydown', (event) => this.onTitleKey(event, title));
    menu.addEventListener('keydown', (event) => this.onMenuKey(event, title));
    holder.append(title, menu);
    this.bar.append(holder);
    this.titles.push(title);
  }

  makeItem(row) {
    if (row.caption === '-') {
      const line = document.createElement('div');
      line.setAttribute('role', 'separator');
      return line;
    }
    const item = menuButton(row, 'menu-item');
    item.addEventListener('click', () => this.choose(row.name));
    item.addEventListener('pointermove', () => item.focus());
    return item;
  }

  // Alt and a title's letter opens its menu; F10 goes to the menu bar, as in a desktop window.
  onAccessKey(event) {
    if (document.querySelector('dialog[open]')) return;
    if (event.key === 'F10' && !event.altKey && !event.ctrlKey && !event.shiftKey) {
      event.preventDefault();
      this.titles[0].focus();
      return;
    }
    if (!event.altKey || event.ctrlKey || event.metaKey) return;
    const title = this.titles.find((candidate) => event.code === `Key${candidate.letter.toUpperCase()}`);
    if (!title) return;
    event.preventDefault();
    this.open(title);
  }

  isOpen() { return this.openTitle() !== null; }

  openTitle() { return this.titles.find((title) => !title.menu.hidden) || null; }

  items(title) { return [...title.menu.querySelectorAll('.menu-item')]; }

  open(title) {
    for (const other of this.titles) this.show(other, other === title);
    this.items(title)[0].focus();
  }

  show(title, open) {
    title.menu.hidden = !open;
    title.setAttribute('aria-expanded', String(open));
  }

  // Closed by Escape the focus stays on the title; otherwise it goes back where it was.
  close(toTitle) {
    const title = this.openTitle();
    for (const other of this.titles) this.show(other, false);
    if (toTitle && title) title.focus();
    else if (this.returnFocus) this.returnFocus.focus();
  }

  choose(name) {
    this.close(false);
    this.runCommand(name);
  }

  neighbour(title, step) {
    const at = this.titles.indexOf(title);
    return this.titles[(at + step + this.titles.length) % this.titles.length];
  }

  onTitleKey(event, title) {
    const keys = {
      ArrowDown: () => this.open(title),
      ArrowRight: () => this.neighbour(title, 1).focus(),
      ArrowLeft: () => this.neighbour(title, -1).focus(),
      Escape: () => this.returnFocus && this.returnFocus.focus(),
    };
    if (this.isOpen() || !keys[event.key]) return;
    event.preventDefault();
    keys[event.key]();
  }

  onMenuKey(event, title) {
    const items = this.items(title);
    const at = items.indexOf(document.activeElement);
    const moveTo = (index) => items[(index + items.length) % items.length].focus();
    const keys = {
      ArrowDown: () => moveTo(at + 1),
      ArrowUp: () => moveTo(at - 1),
      Home: () => moveTo(0),
      End: () => moveTo(items.length - 1),
      ArrowRight: () => this.open(this.neighbour(title, 1)),
      ArrowLeft: () => this.open(this.neighbour(title, -1)),
      Escape: () => this.close(true),
      Tab: () => this.close(false),
    };
    const chosen = items.find((item) => item.letter && item.letter === event.key.toLowerCase());
    if (keys[event.key]) keys[event.key]();
    else if (chosen && !event.ctrlKey && !event.metaKey) chosen.click();
    else return;
    event.preventDefault();
  }
}

if ('serviceWorker' in navigator) navigator.serviceWorker.register('service-worker.js');

MarbetoModule().then((engine) => {
  const page = new Page(engine, engine.facts());
  page.start();
  window.marbetoPage = page;
});
