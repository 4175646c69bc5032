// Writes the game's wasm as a script that hands it to the page, for a page
// opened from disk: there the browser runs scripts but fetches nothing.
//   node wasm_script.mjs GAME.wasm OUT.js
import { readFileSync, writeFileSync } from 'node:fs';

const [wasm, out] = process.argv.slice(2);
if (!wasm || !out) {
  console.error('usage: node wasm_script.mjs GAME.wasm OUT.js');
  process.exit(2);
}
const base64 = readFileSync(wasm).toString('base64');
writeFileSync(out, `// The game's wasm, for a page opened from disk.\nwindow.quorvaneWasm = '${base64}';\n`);
