// SPDX-License-Identifier: GPL-3.0-or-later
// Gives a WebAssembly program under Node.js the environment of its process, as a native one has.
Module.preRun = [].concat(Module.preRun || [], () => Object.assign(ENV, process.env));
