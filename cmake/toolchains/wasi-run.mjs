// node wasi-run.mjs <module> [<argument>...]
//
// Runs a WebAssembly module built for wasm32-wasi under node's WASI, with
// this process's standard input, output and error and its arguments, and
// exits with the module's exit status. The module sees the host's file
// system from / as a native program would (the figure tool writes its SVG
// files there) and no environment variable (the programs read none;
// GoogleTest's flags come as arguments).
import { readFile } from "node:fs/promises";
import { WASI } from "node:wasi";

const [modulePath, ...args] = process.argv.slice(2);
const wasi = new WASI({
  version: "preview1",
  args: [modulePath, ...args],
  env: {},
  preopens: { "/": "/" },
  returnOnExit: true,
});
const module = await WebAssembly.compile(await readFile(modulePath));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);
