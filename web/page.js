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

// The decimal separator of the user's first language, as the browser formats numbers for it.
function separatorFromLanguages() {
  const parts = new Intl.NumberFormat(navigator.languages).formatToParts(1.5);
  const decimal = parts.find((part) => part.type === 'decimal');
  return decimal ? decimal.value : '.';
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

function setUpDialogs() {
  for (const dialog of document.querySelectorAll('dialog')) {
    const ok = dialog.querySelector('.ok');
    ok.addEventListener('click', () => dialog.close());
    // A click beside the box, on the page it covers, leaves the focus on OK.
    document.addEventListener('mousedown', (event) => dialog.open && event.target !== ok && event.preventDefault(),
                              true);
  }
}

// The page as written at build time, brought to life: its keys and menu work at once, and what
// they ask waits for the engine while it loads.
class Page {
  constructor(engineLoaded) {
    this.spoken = document.getElementById('spoken');
    this.display = document.getElementById('Pantalla');
    this.indicator = document.getElementById('CampoMemoria');
    this.indicator.readOnly = true;
    const surface = document.getElementById('surface');
    this.tabOrder = surface.dataset.tabOrder.split(' ').map((name) => document.getElementById(name));
    this.playing = engineLoaded.then((engine) => {
      this.engine = engine;
      this.calculator = new engine.Calculator();
      this.readSeparator();
    });
  }

  start() {
    setUpDialogs();
    for (const key of document.querySelectorAll('#surface button'))
      key.addEventListener('click', () => this.press(key.id));
    this.menu = new MenuBar(document.getElementById('menubar'), (name) => this.command(name));
    document.addEventListener('keydown', (event) => this.walkFocus(event));
    window.addEventListener('languagechange', () => this.engine && this.readSeparator());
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

// The menu bar: a title opens its menu by the mouse, by Alt and its letter, or by Enter, Space
// or Down; in a menu the arrows, Home, End and an entry's letter choose, Escape closes.
class MenuBar {
  constructor(bar, runCommand) {
    this.bar = bar;
    this.runCommand = runCommand;
    this.titles = [...bar.querySelectorAll('.menu-title')];
    this.returnFocus = null;
    for (const button of bar.querySelectorAll('.menu-title, .menu-item'))
      button.letter = button.querySelector('u').textContent.toLowerCase();
    for (const title of this.titles) {
      title.menu = title.nextElementSibling;
      title.addEventListener('click', () => (this.openTitle() === title ? this.close(true) : this.open(title)));
      title.addEventListener('keydown', (event) => this.onTitleKey(event, title));
      title.menu.addEventListener('keydown', (event) => this.onMenuKey(event, title));
    }
    for (const item of bar.querySelectorAll('.menu-item')) {
      item.addEventListener('click', () => this.choose(item.id));
      item.addEventListener('pointermove', () => item.focus());
    }
    // Where the focus goes back when a menu closes: the last control outside the bar.
    document.addEventListener('focusin', (event) => {
      if (!this.bar.contains(event.target) && !event.target.closest('dialog')) this.returnFocus = event.target;
    });
    document.addEventListener('keydown', (event) => this.onAccessKey(event));
    document.addEventListener('pointerdown', (event) => {
      if (this.isOpen() && !this.bar.contains(event.target)) this.close(false);
    });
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

// Registered once the page has loaded, so that its first load does not wait on the worker's.
window.addEventListener('load', () => navigator.serviceWorker?.register('service-worker.js'));

const page = new Page(MarbetoModule());
page.start();
window.marbetoPage = page;
