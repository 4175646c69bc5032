// The page in headless Chromium, served on 127.0.0.1 by a server this test
// starts and stops. Prints the first screen's time, the key-to-screen
// median and the gzipped size of what the page downloads.
//   node browser-test.mjs PAGE_FOLDER ARTEFACT_FOLDER
import { execFileSync, spawnSync } from 'node:child_process';
import { get } from 'node:http';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '../..');
const [pageDir, artefacts] = process.argv.slice(2);
if (!pageDir || !artefacts) {
  console.error('usage: node browser-test.mjs PAGE_FOLDER ARTEFACT_FOLDER');
  process.exit(2);
}
mkdirSync(artefacts, { recursive: true });

const WAIT_MS = 30000;
const KEY_SAMPLES = 100;
const KEY_BUDGET_MS = 16;
const DOWNLOAD_BUDGET = 300 * 1024;  // gzipped, for the default page
const SLOW_LINE = { bitsPerSecond: 1.6e6, latencyMs: 150 };

function chromiumPath() {
  if (process.env.QV_CHROMIUM) return process.env.QV_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* try the next name */ }
  }
  throw new Error('no chromium on PATH (set QV_CHROMIUM)');
}

// ---- the page's test hook -------------------------------------------------

async function idle(page) {
  await page.waitForFunction(() => window.quorvane &&
    (window.quorvane.waiting || window.quorvane.ended || window.quorvane.offering), null, { timeout: WAIT_MS });
}

// Types a stream in the replay tool's key format and waits for the game.
async function keys(page, stream) {
  await page.evaluate(async ([s, ms]) => {
    window.quorvane.type(s);
    await Promise.race([window.quorvane.settled(), new Promise((_, fail) =>
      setTimeout(() => fail(new Error(`the game did not wait for a key within ${ms} ms`)), ms))]);
  }, [stream, WAIT_MS]);
}

const line = (page, text) => keys(page, text + '\r');
const ended = (page) => page.waitForFunction(() => window.quorvane.ended, null, { timeout: WAIT_MS });

const screenText = (page) => page.evaluate(() => window.quorvane.screenText());
const statusRow = async (page) => (await screenText(page)).split('\n')[0];

// Pastes text onto the page as the clipboard gives it.
async function paste(page, text) {
  await page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  }, text);
  await idle(page);
}

// A fresh run at the first prompt, past the introduction's two pages.
async function start(page, base) {
  await page.goto(base + '?seed=1&test=1');
  await idle(page);
  await keys(page, '\r');
  await keys(page, '\r');
}

// ---- checks ----------------------------------------------------------------

const failures = [];
const results = [];
async function check(name, body) {
  const began = Date.now();
  try {
    await body();
    results.push(`ok    ${name} (${Date.now() - began} ms)`);
  } catch (err) {
    failures.push(name);
    results.push(`FAIL  ${name}: ${err && err.stack ? err.stack : err}`);
  }
  console.log(results[results.length - 1]);
}

function expect(condition, message) {
  if (!condition) throw new Error(message);
}

function contains(text, wanted, where) {
  expect(text.includes(wanted), `${where} lacks "${wanted}":\n${text}`);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

// The sixteen colours as src/console/palette.h writes them.
function paletteFromHeader() {
  const header = readFileSync(join(repo, 'src/console/palette.h'), 'utf8');
  const rows = [...header.matchAll(/\{\s*0x([0-9a-f]{2}),\s*0x([0-9a-f]{2}),\s*0x([0-9a-f]{2})\s*\}/gi)];
  return rows.map((m) => '#' + m.slice(1, 4).join('').toLowerCase());
}

// What the page downloaded (its own files, as the first load's resource
// entries name them), raw and gzipped.
function sizes(files) {
  return files.map((file) => {
    const body = readFileSync(join(pageDir, file));
    return { file, raw: body.length, gzipped: gzipSync(body, { level: 9 }).length };
  });
}

const kb = (n) => `${(n / 1024).toFixed(0)} KB`;

const { server, url: base } = await serve(pageDir);
const profile = mkdtempSync(join(tmpdir(), 'quorvane-chromium-'));
const launching = {
  executablePath: chromiumPath(),
  headless: true,
  // Playwright adds --no-sandbox unless asked for the sandbox, which
  // Chromium cannot have as root.
  chromiumSandbox: process.getuid?.() !== 0,
  args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
};
const context = await chromium.launchPersistentContext(profile, {
  ...launching,
  viewport: { width: 1024, height: 700 },
});
// The game in progress is kept between loads only where a check asks for
// it (keep=1): every other check begins afresh.
const afresh = () => {
  if (!new URLSearchParams(location.search).has('keep')) localStorage.removeItem('quorvane.kept');
};
await context.addInitScript(afresh);
const page = context.pages()[0] || await context.newPage();
const pageErrors = [];
page.on('pageerror', (err) => pageErrors.push(String(err)));
// Another tab of the same browser, its script errors counted.
async function newTab() {
  const tab = await context.newPage();
  tab.on('pageerror', (err) => pageErrors.push(String(err)));
  return tab;
}

const report = {};

// One request to the test server: status, headers and body length.
function fetchRaw(path, headers = {}) {
  return new Promise((resolve, reject) => {
    get(new URL(base).origin + path, { headers }, (res) => {
      let length = 0;
      res.on('data', (chunk) => { length += chunk.length; });
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, length }));
    }).on('error', reject);
  });
}

try {
  await check('the server: gzip when asked, 400 for a bad URL, one line for a busy port, WEB_PORT', async () => {
    const plain = await fetchRaw('/quorvane.wasm');
    const zipped = await fetchRaw('/quorvane.wasm', { 'Accept-Encoding': 'gzip, deflate' });
    expect(plain.status === 200 && !plain.headers['content-encoding'], `plain: ${JSON.stringify(plain.headers)}`);
    expect(zipped.headers['content-encoding'] === 'gzip' && zipped.length < plain.length / 2,
      `gzipped: ${zipped.length} of ${plain.length} bytes, ${JSON.stringify(zipped.headers)}`);
    for (const bad of ['/%', '/%zz', '/a%00b']) {
      const answer = await fetchRaw(bad);
      expect(answer.status === 400, `${bad} answered ${answer.status}`);
    }
    const busy = spawnSync('node', [join(here, 'serve.mjs'), pageDir, String(new URL(base).port)],
      { encoding: 'utf8', timeout: WAIT_MS });
    const said = busy.stderr.trim().split('\n');
    expect(busy.status === 1 && said.length === 1 && said[0].includes('in use'),
      `a busy port: status ${busy.status}, said:\n${busy.stderr}`);
    const made = spawnSync('make', ['-n', '--no-print-directory', '-C', repo, 'web-serve'],
      { encoding: 'utf8', env: { ...process.env, WEB_PORT: '8765' }, timeout: WAIT_MS });
    expect(/serve\.mjs \S+ 8765/.test(made.stdout), `WEB_PORT not taken from the environment:\n${made.stdout}`);
  });

  await check('the introduction, then the title and the first room', async () => {
    await page.goto(base + '?seed=1&test=1');
    await idle(page);
    report.firstScreenMs = await page.evaluate(() => window.quorvane.firstScreenMs);
    report.files = [...new Set(['index.html', ...await page.evaluate((origin) => performance.getEntriesByType('resource')
      .map((e) => e.name).filter((n) => n.startsWith(origin)).map((n) => new URL(n).pathname.slice(1)), base)])];
    contains(await screenText(page), 'Dear Sir or Madam', 'the first page');
    // The first page is spoken whole, from its first line on.
    const first = (await page.evaluate(() => window.quorvane.spoken))[0] || '';
    expect(first.startsWith('Pettigrew, Pettigrew & Gloam') && first.includes('Dear Sir or Madam'),
      `the first page is not spoken whole: ${first.slice(0, 80)}`);
    await keys(page, '\r');
    await keys(page, '\r');
    const text = await screenText(page);
    contains(text, 'Quorvane', 'the title');
    contains(text, 'The Front Drive', 'the first room');
    contains(await statusRow(page), 'Score: 0  Moves: 0', 'the status bar');
  });

  await check('the colours are the console palette of src/console/palette.h', async () => {
    const wanted = paletteFromHeader();
    expect(wanted.length === 16, `palette.h gave ${wanted.length} colours`);
    const shown = await page.evaluate(() => window.quorvane.palette());
    expect(JSON.stringify(shown) === JSON.stringify(wanted), `page ${shown} != header ${wanted}`);
    // The status bar is yellow on brown, drawn with those values.
    const [fg, bg] = await page.evaluate(() => {
      const s = getComputedStyle(document.querySelectorAll('#screen .row span')[1]);
      return [s.color, s.backgroundColor];
    });
    const rgb = (hex) => `rgb(${[1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(', ')})`;
    expect(fg === rgb(wanted[14]) && bg === rgb(wanted[6]), `status bar drawn ${fg} on ${bg}`);
  });

  await check('a move shows its room and the status bar', async () => {
    await line(page, 'w');
    const status = await statusRow(page);
    contains(status, 'Moves: 1', 'the status bar');
    expect(!status.includes('The Front Drive'), `the status bar still names the first room: ${status}`);
    contains(await screenText(page), '>W', 'the echo of the move');
  });

  await check('keys outside printable ASCII are ignored, as in the terminal', async () => {
    await page.keyboard.type('l');
    for (const key of ['Tab', 'Escape', 'F1', 'Insert', 'Control+b']) await page.keyboard.press(key);
    await page.keyboard.type('é€');            // typed into the hidden input
    await page.evaluate(() => window.quorvane.type('\x01\x1b'));  // as the replay tool reads them
    await page.keyboard.insertText('ook');     // as a phone's keyboard types
    await idle(page);
    const rows = (await screenText(page)).split('\n');
    expect(rows.some((r) => r === '>LOOK'), `the typed line is not ">LOOK":\n${rows.join('\n')}`);
    await keys(page, '\r');
    contains(await statusRow(page), 'Moves: 2', 'the status bar after look');
  });

  await check('the arrow keys reach the game as in the terminal: Up recalls the last line', async () => {
    await page.keyboard.press('ArrowUp');
    await idle(page);
    const last = (await screenText(page)).split('\n').filter(Boolean).pop();
    expect(last === '>LOOK', `Up did not recall "look": the prompt row is "${last}"`);
    await page.keyboard.press('ArrowDown');
    await idle(page);
    expect((await screenText(page)).split('\n').filter(Boolean).pop() === '>', 'Down did not clear the line');
  });

  await check('Home, End and Left move within the line, as in the terminal', async () => {
    await keys(page, 'ook');
    await page.keyboard.press('Home');
    await keys(page, 'l');
    await page.keyboard.press('End');
    await keys(page, ' at');
    await page.keyboard.press('ArrowLeft');
    await idle(page);
    const last = (await screenText(page)).split('\n').filter(Boolean).pop();
    expect(last === '>LOOK AT', `the prompt row is "${last}", not ">LOOK AT"`);
    const open = (await page.evaluate(() => window.quorvane.transcript())).trimEnd().split('\n').pop();
    expect(open === '>LOOK AT', `what was said has the line as "${open}"`);
    await page.keyboard.press('End');
    await keys(page, '\b'.repeat(7));
  });

  await check('the 76th character rings the bell and is refused', async () => {
    const before = await page.evaluate(() => window.quorvane.bells);
    await keys(page, 'x'.repeat(76));
    const rows = (await screenText(page)).split('\n');
    expect(rows.includes('>' + 'X'.repeat(75)), `no full line of 75:\n${rows.join('\n')}`);
    expect(await page.evaluate(() => window.quorvane.bells) === before + 1, 'no bell');
    await keys(page, '\b'.repeat(75));
  });

  await check('a pasted line is typed', async () => {
    await paste(page, 'inventory\n');
    contains(await screenText(page), '>INVENTORY', 'the screen after the paste');
    contains(await statusRow(page), 'Moves: 3', 'the status bar after the paste');
  });

  await check('Caps Lock brings the lower-case notice', async () => {
    const shown = () => page.evaluate(() => !document.getElementById('caps').hidden);
    await page.evaluate(() => document.dispatchEvent(
      new KeyboardEvent('keydown', { key: 'Shift', modifierCapsLock: true })));
    expect(await shown(), 'no notice with Caps Lock on');
    await page.evaluate(() => document.dispatchEvent(new KeyboardEvent('keyup', { key: 'Shift' })));
    expect(!(await shown()), 'the notice stays with Caps Lock off');
  });

  await check('new lines are spoken through a polite live region; the grid is hidden from readers', async () => {
    const [live, hidden, spoken] = await page.evaluate(() => [
      document.getElementById('said').getAttribute('aria-live'),
      document.getElementById('screen').getAttribute('aria-hidden'),
      Array.from(document.querySelectorAll('#said p'), (p) => p.textContent),
    ]);
    expect(live === 'polite' && hidden === 'true', `aria-live ${live}, aria-hidden ${hidden}`);
    expect(spoken.includes('>INVENTORY'), `the command is not spoken: ${spoken.slice(-8)}`);
    expect(!spoken.some((s) => s.includes('Score:')), 'the status bar is spoken');
    // A new room is said as whole sentences, then the status once.
    expect(spoken.some((s) => s.includes('A weathercock on the clock tower above the arch')),
      `the stable yard is not spoken whole: ${spoken.slice(-8)}`);
    expect(spoken.filter((s) => s === 'The Stable Yard. Score 0. Moves 1.').length === 1,
      `the new room's status is not spoken once: ${spoken.slice(-8)}`);
  });

  await check('capitals typed or pasted are taken as lower case', async () => {
    await page.keyboard.type('East');
    await idle(page);
    contains(await screenText(page), '>EAST', 'the line typed with a capital');
    await keys(page, '\b'.repeat(4));
    await paste(page, 'LOOK\n');
    contains(await statusRow(page), 'Moves: 4', 'the status bar after a pasted LOOK');
  });

  await check('the scrollback holds what left the grid and reaches the introduction', async () => {
    for (const command of ['e', 'w', 'i']) await line(page, command);
    const view = () => page.evaluate(() => {
      const c = document.getElementById('console');
      const rows = Array.from(document.querySelectorAll('#scrollback > div'), (d) => d.textContent);
      const first = document.querySelector('#scrollback > div').getBoundingClientRect();
      return { rows, top: c.scrollTop, foot: c.scrollHeight - c.clientHeight, firstTop: first.top,
        consoleTop: c.getBoundingClientRect().top };
    });
    let v = await view();
    expect(v.rows[0].startsWith('Pettigrew, Pettigrew & Gloam'), `the scrollback begins "${v.rows[0]}"`);
    contains(v.rows.join('\n'), 'Hit RETURN to begin.', 'the scrollback');
    // Taken from what was said, the lines before the grid's: with the
    // grid's rows below the status line they make every line shown once.
    const said = await page.evaluate(() => window.quorvane.lines());
    const grid = (await screenText(page)).split('\n').slice(1, 1 + said.length - v.rows.length);
    expect(JSON.stringify([...v.rows, ...grid]) === JSON.stringify(said),
      `scrollback and grid are not what was said:\n${v.rows.slice(-3).join('\n')}\n--\n${grid.join('\n')}`);
    expect(v.top === v.foot && v.foot > 0, `the live screen is not in view: ${v.top} of ${v.foot}`);
    await page.mouse.move(500, 300);
    await page.mouse.wheel(0, -300);
    await page.waitForFunction((t) => document.getElementById('console').scrollTop < t, v.top, { timeout: WAIT_MS });
    for (let i = 0; i < 40 && (await view()).top > 0; ++i) await page.keyboard.press('PageUp');
    v = await view();
    expect(v.top === 0 && v.firstTop >= v.consoleTop, `PageUp did not reach the introduction: ${JSON.stringify(v)}`);
    await page.screenshot({ path: join(artefacts, 'scrollback.png') });
    await page.keyboard.press('PageDown');
    expect((await view()).top > 0, 'PageDown did not scroll down');
    // A key typed brings the live screen back.
    await page.keyboard.type('l');
    await idle(page);
    v = await view();
    expect(v.top === v.foot, `typing left the view at ${v.top} of ${v.foot}`);
    await keys(page, '\b');
  });

  await check('text on the page can be chosen with the mouse and copied', async () => {
    const row = await page.evaluate(() => {
      const r = document.querySelectorAll('#screen .row')[3].getBoundingClientRect();
      return { left: r.left, right: r.right, y: r.top + r.height / 2 };
    });
    await page.mouse.move(row.left + 2, row.y);
    await page.mouse.down();
    await page.mouse.move(row.right - 2, row.y + 30, { steps: 5 });
    await page.mouse.up();
    const chosen = await page.evaluate(() => window.getSelection().toString());
    const rows = (await screenText(page)).split('\n');
    expect(chosen.includes(rows[3].trim().slice(0, 20)), `chose "${chosen}", not row 4 "${rows[3]}"`);
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: base });
    await page.keyboard.press('Control+c');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    expect(copied === chosen, `copied "${copied}"`);
    // The keys still reach the game with text chosen.
    await line(page, 'score');
    contains(await statusRow(page), 'Moves: 8', 'the status bar after choosing text');
  });

  await check('"Transcript" downloads the visit as plain text', async () => {
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#transcript')]);
    const text = readFileSync(await download.path(), 'utf8');
    expect(download.suggestedFilename().endsWith('.txt'), `named ${download.suggestedFilename()}`);
    for (const wanted of ['Pettigrew, Pettigrew & Gloam', 'The Front Drive',
      'You stand at the end of a long gravel drive that curls north towards', 'The Stable Yard',
      '>LOOK', '>SCORE', 'You\'re carrying nothing.']) contains(text, wanted, 'the transcript');
    expect(!/[^\x0a\x20-\x7e]/.test(text), 'the transcript is not plain text');
    expect(!/ +$/m.test(text), 'the transcript keeps trailing blanks');
  });

  await check('the title names the room and the score', async () => {
    const title = await page.title();
    const room = (await statusRow(page)).slice(0, 40).trim();
    expect(title === `${room}, score 0 - Quorvane`, `the title is "${title}" in ${room}`);
  });

  await check('the text size and high contrast are chosen and kept for the next visit', async () => {
    const look = () => page.evaluate(() => {
      const cell = getComputedStyle(document.querySelectorAll('#screen .row')[2].children[0]);
      const status = getComputedStyle(document.querySelectorAll('#screen .row span')[1]);
      return {
        font: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize),
        contrast: document.body.classList.contains('contrast'),
        pressed: document.getElementById('contrast').getAttribute('aria-pressed'),
        text: cell.color,
        status: status.backgroundColor,
      };
    });
    const before = await look();
    await page.click('#larger');
    const larger = await look();
    expect(larger.font > before.font * 1.1, `larger: ${before.font} px to ${larger.font} px`);
    await page.click('#smaller');
    await page.click('#smaller');
    const smaller = await look();
    expect(smaller.font < before.font * 0.9, `smaller: ${before.font} px to ${smaller.font} px`);
    await page.click('#contrast');
    const high = await look();
    expect(high.contrast && high.pressed === 'true' && high.text === 'rgb(255, 255, 255)' &&
      high.status === 'rgb(255, 255, 255)', `high contrast: ${JSON.stringify(high)}`);
    await page.reload();
    await idle(page);
    const kept = await look();
    expect(kept.contrast && Math.abs(kept.font - smaller.font) < 0.2, `after a reload: ${JSON.stringify(kept)}`);
    await page.click('#contrast');
    await page.click('#larger');
    const back = await look();
    expect(!back.contrast && back.text !== high.text && Math.abs(back.font - before.font) < 0.2,
      `back to the start: ${JSON.stringify(back)}`);
  });

  await check('the cursor blinks, but not for reduced motion; forced colours keep it and the grid', async () => {
    await start(page, base);
    const cursor = () => page.evaluate(() => {
      const block = document.querySelector('#screen .b7');
      const grid = document.getElementById('screen').getBoundingClientRect();
      const s = getComputedStyle(block);
      return { animation: s.animationName, background: s.backgroundColor, width: grid.width, height: grid.height };
    });
    const normal = await cursor();
    expect(normal.animation === 'blink', `the cursor's animation is ${normal.animation}`);
    await page.emulateMedia({ reducedMotion: 'reduce' });
    const still = await cursor();
    expect(still.animation === 'none', `with reduced motion the cursor's animation is ${still.animation}`);
    await page.emulateMedia({ reducedMotion: 'no-preference', forcedColors: 'active' });
    const forced = await cursor();
    const canvas = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
    expect(forced.width === normal.width && forced.height === normal.height,
      `forced colours change the grid: ${JSON.stringify(normal)} to ${JSON.stringify(forced)}`);
    expect(!/rgba\(0, 0, 0, 0\)/.test(forced.background) && forced.background !== canvas,
      `forced colours hide the cursor: ${forced.background} on ${canvas}`);
    await page.screenshot({ path: join(artefacts, 'forced-colours.png') });
    await page.emulateMedia({ forcedColors: 'none' });
  });

  await check('a screen reader hears whole sentences, rooms, scores, prompts and questions', async () => {
    const reader = await context.newPage();
    reader.on('pageerror', (err) => pageErrors.push(String(err)));
    try {
      await hearing(reader);
    } finally {
      await reader.close();  // a page left open would hold back the others' frames
    }
  });

  // What a screen reader is given, through the browser's accessibility tree.
  async function hearing(reader) {
    const cdp = await context.newCDPSession(reader);
    // The live region and the texts of the page as the browser gives
    // them to a screen reader.
    const tree = async () => {
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const byId = new Map(nodes.map((n) => [n.nodeId, n]));
      const prop = (n, name) => (n.properties || []).find((p) => p.name === name)?.value.value;
      const region = nodes.find((n) => prop(n, 'live') === 'polite' && n.role.value === 'log');
      const text = (n) => (n.role.value === 'StaticText' ? n.name.value :
        (n.childIds || []).map((id) => text(byId.get(id))).join(''));
      const texts = nodes.filter((n) => n.role.value === 'StaticText' && !n.ignored).map((n) => n.name.value);
      return { region, heard: region ? region.childIds.map((id) => text(byId.get(id))) : [], texts };
    };
    await reader.goto(base + '?seed=1&test=1');
    await idle(reader);
    let t = await tree();
    expect(t.region, 'no polite live region of role log in the tree');
    expect(t.heard[0].startsWith('Pettigrew, Pettigrew & Gloam') && t.heard[0].includes('Dear Sir or Madam'),
      `the introduction is not heard from its first line: ${t.heard[0]}`);
    contains(t.heard.join('\n'), 'Hit RETURN.', 'what is heard at the first pause');
    await keys(reader, '\r');
    await keys(reader, '\r');
    await line(reader, 'w');
    t = await tree();
    // A description is one paragraph, not the console's 75-column lines.
    expect(t.heard.some((h) => h.includes('curls north towards the crumbling grandeur of Quorvane Hall.')),
      `the first room is heard in fragments: ${t.heard.slice(-6)}`);
    expect(!t.heard.includes('the crumbling grandeur of Quorvane Hall. Behind you, to the south, the'),
      'a line of the console is heard on its own');
    for (const wanted of ['The Front Drive. Score 0. Moves 0.', '>W', 'The Stable Yard. Score 0. Moves 1.']) {
      expect(t.heard.includes(wanted), `"${wanted}" is not heard: ${t.heard.slice(-6)}`);
    }
    // The grid and the visible text are not read a second time.
    expect(!t.texts.some((s) => s.includes('Score: 0  Moves: 1')), 'the grid\'s status row is in the tree');
    expect(t.texts.filter((s) => s.includes('A weathercock on the clock tower')).length === 1,
      'the stable yard is in the tree more than once');
    await line(reader, 'save');
    t = await tree();
    expect(t.heard[t.heard.length - 1] === 'Enter save name >', `the save question: ${t.heard.slice(-3)}`);
    await line(reader, 'heard');
    // From the start to the cheese cellar's death: the score's change and
    // the question.
    await reader.reload();
    await idle(reader);
    const walk = readFileSync(join(repo, 'docs/walkthrough.keys'), 'latin1').split(/(?<=\n)/).slice(0, 21);
    for (const part of [...walk, 'd\n', 'w\n']) await keys(reader, part.replace(/\n/g, '\r'));
    t = await tree();
    expect(t.heard.some((h) => /^[A-Z][^.]*\. Score 10\. Moves \d+\.$/.test(h)), `no change of score heard: ${t.heard}`);
    const [death, question] = t.heard.slice(-2);
    expect(death.startsWith('Unfortunately you seem to have had a sudden attack of death!') &&
      question === 'Do you wish to Begin again Restore or Quit? [B/R/Q]', `the death question: ${t.heard.slice(-2)}`);
  }

  await check('a saved game survives a reload: "games" lists it, restore brings it back', async () => {
    await start(page, base);
    await line(page, 'w');
    await line(page, 'w');
    await line(page, 'take knapsack');
    await line(page, 'i');
    const room = (await statusRow(page)).slice(0, 40).trim();
    const carried = (await screenText(page)).split('\n').filter((r) => /knapsack/i.test(r)).pop();
    expect(carried, 'the knapsack is not carried');
    await line(page, 'save');
    await line(page, 'lodge');
    await page.reload();
    await idle(page);
    await keys(page, '\r');
    await keys(page, '\r');
    await line(page, 'games');
    contains(await screenText(page), 'lodge.SAV', 'the list of games');
    await line(page, 'restore');
    await line(page, 'lodge');
    contains(await screenText(page), room, 'the restored room');
    await line(page, 'i');
    contains(await statusRow(page), room, 'the status bar after restore');
    contains(await screenText(page), carried, 'the inventory after restore');
  });

  await check('the whole walkthrough wins 500 of 500 and shows the winning pages', async () => {
    await page.goto(base + '?seed=1&test=1');
    await idle(page);
    await page.evaluate(() => { window.quorvane.spoken = []; });
    const stream = readFileSync(join(repo, 'docs/walkthrough.keys'), 'latin1');
    const began = Date.now();
    // Line by line, so that every page is shown (and spoken) on the way.
    await page.evaluate(async ([parts, ms]) => {
      for (const part of parts) {
        window.quorvane.type(part);
        await Promise.race([window.quorvane.settled(), new Promise((_, fail) =>
          setTimeout(() => fail(new Error(`stuck after ${JSON.stringify(part)}`)), ms))]);
      }
    }, [stream.split(/(?<=\n)/), WAIT_MS]);
    report.walkthroughMs = Date.now() - began;
    report.walkthroughKeys = stream.length;
    const state = await page.evaluate(() => ({
      ended: window.quorvane.ended,
      status: window.quorvane.status,
      spoken: window.quorvane.spoken.map((s) => s.trim()),
      lines: window.quorvane.lines().map((s) => s.trim()),
      again: !document.getElementById('again').hidden,
    }));
    expect(state.ended && state.status === 0, `the run did not end well: ${JSON.stringify(state.status)}`);
    expect(state.again, 'no "Play again" button');
    expect(state.spoken.some((s) => s.includes('You have scored 500 out of 500')),
      'no "You have scored 500 out of 500"');
    const pages = execFileSync(join(repo, 'tests/walkthrough/winning_pages.sh'), [join(repo, 'world')])
      .toString().split('\n').map((s) => s.trim()).filter(Boolean);
    // Every line is kept as shown and spoken within its paragraph.
    const missing = pages.filter((p) => !state.lines.includes(p) || !state.spoken.some((s) => s.includes(p)));
    expect(pages.length > 0 && missing.length === 0, `winning pages' lines missing: ${missing.slice(0, 3)}`);
    // The last screen stays until "Play again" starts a fresh run.
    contains(await screenText(page), 'Hit any key', 'the last screen');
    await page.click('#again');
    await idle(page);
    contains(await screenText(page), 'Dear Sir or Madam', 'the fresh run');
  });

  const walkthrough = readFileSync(join(repo, 'docs/walkthrough.keys'), 'latin1');
  const WON = '*** You have restored the luck of Quorvane. ***';

  await check('typed on the keyboard alone, the walkthrough wins; Return, Space and Tab reach "Play again"',
    async () => {
      await page.goto(base + '?seed=1&test=1');
      await idle(page);
      await page.keyboard.type(walkthrough);
      await ended(page);
      const last = await screenText(page);
      contains(last, WON, 'the last screen');
      contains(last, 'Hit any key to finish', 'the last screen');
      await page.screenshot({ path: join(artefacts, 'ending.png') });
      const focused = () => page.evaluate(() => document.activeElement && document.activeElement.id);
      expect(await focused() === 'again', `the focus is on ${await focused()}, not "Play again"`);
      await page.keyboard.press('Enter');
      await idle(page);
      contains(await screenText(page), 'Dear Sir or Madam', 'the run after Return');
      const quit = async () => {
        await page.keyboard.type('\n\nq\nyes\n');
        await ended(page);
        contains(await screenText(page), 'Do you wish to leave the game?', 'the screen after quitting');
      };
      // Tab from the game's input reaches the button; Space presses it.
      await quit();
      await page.evaluate(() => document.getElementById('keys').focus());
      for (let i = 0; i < 10 && await focused() !== 'again'; ++i) await page.keyboard.press('Tab');
      expect(await focused() === 'again', `Tab never reached "Play again" (focus on ${await focused()})`);
      await page.keyboard.press('Space');
      await idle(page);
      contains(await screenText(page), 'Dear Sir or Madam', 'the run after Space');
      // Return means "Play again" wherever the focus is.
      await quit();
      await page.evaluate(() => document.getElementById('keys').focus());
      await page.keyboard.press('Enter');
      await idle(page);
      contains(await screenText(page), 'Dear Sir or Madam', 'the run after Return in the input');
    });

  await check('keys the game never reads stay the browser\'s: function keys, Tab and Escape on a control',
    async () => {
      await start(page, base);
      await page.evaluate(() => {
        window.keysSeen = [];
        window.addEventListener('keydown', (e) => window.keysSeen.push(`${e.key}:${e.defaultPrevented}`));
      });
      for (const key of ['F1', 'F2', 'F10', 'F12', 'Tab', 'Escape']) await page.keyboard.press(key);
      // A control of the page's own, as its buttons are.
      await page.evaluate(() => {
        const button = document.createElement('button');
        button.id = 'fixture';
        button.textContent = 'fixture';
        document.getElementById('bar').appendChild(button);
        button.focus();
      });
      for (const key of ['Escape', 'Tab']) await page.keyboard.press(key);
      const seen = await page.evaluate(() => { document.getElementById('fixture').remove(); return window.keysSeen; });
      const wanted = ['F1:false', 'F2:false', 'F10:false', 'F12:false', 'Tab:true', 'Escape:true',
        'Escape:false', 'Tab:false'];
      expect(JSON.stringify(seen) === JSON.stringify(wanted), `keys seen: ${seen.join(' ')}`);
      await page.evaluate(() => document.getElementById('keys').focus());
      await line(page, 'look');
      contains(await statusRow(page), 'Moves: 1', 'the status bar after the keys');
    });

  await check('pasted, the walkthrough ends on its winning page; "look, q, yes" on its last screen', async () => {
    await page.goto(base + '?seed=1&test=1');
    await idle(page);
    await paste(page, walkthrough);
    await ended(page);
    const last = await screenText(page);
    contains(last, WON, 'the last screen after the paste');
    contains(last, 'Hit any key to finish', 'the last screen after the paste');
    await page.screenshot({ path: join(artefacts, 'ending-pasted.png') });
    await page.keyboard.press('Enter');
    await start(page, base);
    await paste(page, 'look\nq\nyes\n');
    await ended(page);
    const quit = await screenText(page);
    contains(quit, '>LOOK', 'the last screen after "look, q, yes"');
    contains(quit, 'Do you wish to leave the game? ["YES" to confirm]: >YES', 'the last screen');
  });

  await check('two tabs save different names and both saves are kept', async () => {
    const tabs = [await context.newPage(), await context.newPage()];
    for (const tab of tabs) {
      tab.on('pageerror', (err) => pageErrors.push(String(err)));
      await start(tab, base);
    }
    // Each tab loaded the folder before the other saved.
    await line(tabs[0], 'save');
    await line(tabs[0], 'alpha');
    await line(tabs[1], 'w');
    await line(tabs[1], 'save');
    await line(tabs[1], 'beta');
    for (const tab of tabs) {
      await line(tab, 'games');
      const listed = await screenText(tab);
      contains(listed, 'alpha.SAV', 'the list of games');
      contains(listed, 'beta.SAV', 'the list of games');
    }
    await line(tabs[0], 'restore');
    await line(tabs[0], 'beta');
    contains(await statusRow(tabs[0]), 'The Stable Yard', 'the first tab after restoring the second\'s save');
    // A new visit finds both in storage.
    await tabs[1].close();
    await tabs[0].reload();
    await idle(tabs[0]);
    await keys(tabs[0], '\r\r');
    await line(tabs[0], 'games');
    const listed = await screenText(tabs[0]);
    contains(listed, 'alpha.SAV', 'the list after a reload');
    contains(listed, 'beta.SAV', 'the list after a reload');
    await tabs[0].close();
  });

  await check('a browser without WebAssembly, a game that fails to download, no JavaScript: each is said', async () => {
    const visible = async (tab, selector, wanted) => {
      await tab.waitForFunction(([sel, text]) => {
        const el = document.querySelector(sel);
        return el && el.textContent.includes(text);
      }, [selector, wanted], { timeout: WAIT_MS });
      const box = await tab.evaluate((sel) => {
        const r = document.querySelector(sel).getBoundingClientRect();
        return { top: r.top, bottom: r.bottom, height: r.height, inner: innerHeight };
      }, selector);
      expect(box.height > 0 && box.top >= 0 && box.bottom <= box.inner, `${selector} is not in view: ${JSON.stringify(box)}`);
    };
    const noWasm = await context.newPage();
    await noWasm.addInitScript(() => { delete window.WebAssembly; });
    await noWasm.goto(base + '?test=1');
    await visible(noWasm, '#loading', 'needs WebAssembly');
    await noWasm.screenshot({ path: join(artefacts, 'no-webassembly.png') });
    await noWasm.close();

    // From a server of its own: no service worker there answers for the
    // network.
    const other = await serve(pageDir);
    const missing = await context.newPage();
    try {
      for (const file of ['quorvane.js', 'quorvane.wasm']) {
        await missing.route(`**/${file}`, (route) => route.fulfill({ status: 404, body: 'not found' }));
        await missing.goto(other.url + '?test=1');
        await visible(missing, '#loading', 'could not be downloaded');
        await missing.unroute(`**/${file}`);
      }
    } finally {
      await missing.close();
      other.server.close();
    }

    const noScript = await context.newPage();
    const cdp = await context.newCDPSession(noScript);
    await cdp.send('Emulation.setScriptExecutionDisabled', { value: true });
    await noScript.goto(base);
    await visible(noScript, 'noscript p', 'needs JavaScript');
    await noScript.close();
  });

  // The time of each key until the frame that paints it, for 100 keys.
  async function timeKeys() {
    // The keys that started the run are counted in their frame: let it pass.
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    await page.evaluate(() => { window.quorvane.keyToScreenMs = []; });
    for (let i = 0; i < KEY_SAMPLES; ++i) {
      await page.keyboard.press(i % 2 ? 'Backspace' : 'x');
      await page.waitForFunction((n) => window.quorvane.keyToScreenMs.length >= n && window.quorvane.waiting,
        i + 1, { timeout: WAIT_MS, polling: 'raf' });
    }
    const times = await page.evaluate(() => window.quorvane.keyToScreenMs);
    expect(times.length === KEY_SAMPLES, `${times.length} samples`);
    return times;
  }

  await check('the key-to-screen time, median of 100 keys', async () => {
    await start(page, base);
    let times = await timeKeys();
    // A machine busy with other work can miss frames: one more round
    // tells that from a slow page, which is slow both times.
    if (median(times) > KEY_BUDGET_MS) {
      console.log(`key to screen: median ${median(times).toFixed(2)} ms on the first round; timing again`);
      times = await timeKeys();
    }
    report.keyMedianMs = median(times);
    report.keyMaxMs = Math.max(...times);
    expect(report.keyMedianMs <= KEY_BUDGET_MS, `median ${report.keyMedianMs} ms is over ${KEY_BUDGET_MS} ms`);
  });

  await check('a small window shows the notice; a larger one keeps 80 columns readable', async () => {
    await page.setViewportSize({ width: 1024, height: 700 });
    await line(page, 'look');
    await page.screenshot({ path: join(artefacts, 'screenshot.png') });
    const resize = async (width, height) => {
      await page.setViewportSize({ width, height });
      await page.waitForFunction((size) => window.quorvane.fitted === size, `${width}x${height}`,
        { timeout: WAIT_MS });
    };
    // Wide enough for the grid but too short for it.
    await resize(1024, 150);
    const small = await page.evaluate(() => ({
      notice: !document.getElementById('too-small').hidden,
      text: document.getElementById('too-small').textContent,
      grid: getComputedStyle(document.getElementById('screen')).display,
    }));
    expect(small.notice && small.grid === 'none', `small window: ${JSON.stringify(small)}`);
    await page.screenshot({ path: join(artefacts, 'too-small.png') });
    for (const [width, height] of [[1280, 800], [800, 400]]) {
      await resize(width, height);
      const big = await page.evaluate(() => {
        const spans = document.querySelectorAll('#screen .row span');
        const last = spans[79].getBoundingClientRect();
        const first = spans[0].getBoundingClientRect();
        return {
          notice: !document.getElementById('too-small').hidden,
          font: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize),
          left: first.left,
          right: last.right,
          bottom: spans[spans.length - 1].getBoundingClientRect().bottom,
          width: innerWidth,
          height: innerHeight,
        };
      });
      expect(!big.notice && big.font >= 7 && big.left >= 0 && big.right <= big.width &&
        big.bottom <= big.height, `${width} x ${height}: ${JSON.stringify(big)}`);
    }
  });

  await check('a phone shows the words as flowing text and plays by its buttons', async () => {
    const phoneBrowser = await chromium.launch(launching);
    try {
      const phoneContext = await phoneBrowser.newContext({
        viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2,
      });
      await phoneContext.addInitScript(afresh);
      const phone = await phoneContext.newPage();
      phone.on('pageerror', (err) => pageErrors.push(String(err)));
      await phone.goto(base + '?seed=1&test=1');
      await idle(phone);
      const answers = () => phone.evaluate(() =>
        Array.from(document.querySelectorAll('#answers button'), (b) => b.textContent));
      const entry = () => phone.evaluate(() => document.getElementById('entry-text').textContent);
      const texts = () => phone.evaluate(() =>
        Array.from(document.querySelectorAll('#scrollback p'), (p) => p.textContent));
      const first = await phone.evaluate(() => ({
        phone: document.body.classList.contains('phone'),
        grid: getComputedStyle(document.getElementById('screen')).display,
        fonts: Array.from(document.querySelectorAll('#scrollback p, #entry, #status-bar'),
          (e) => parseFloat(getComputedStyle(e).fontSize)),
        input: ['autocapitalize', 'autocorrect', 'spellcheck'].map((a) => document.getElementById('keys').getAttribute(a)),
        hint: document.getElementById('hint').textContent,
        hintShown: !document.getElementById('hint').hidden,
      }));
      expect(first.phone && first.grid === 'none', `not the phone view: ${JSON.stringify(first)}`);
      expect(first.fonts.length > 3 && Math.min(...first.fonts) >= 16, `text under 16 px: ${first.fonts}`);
      expect(JSON.stringify(first.input) === '["off","off","false"]', `the input asks for ${first.input}`);
      expect(first.hint.startsWith('Tap') && first.hintShown, `the hint is "${first.hint}"`);
      // The console's lines of a paragraph flow as one.
      expect((await texts()).some((t) => t.includes('the sudden and total disappearance, in a puff')),
        'the introduction does not flow');
      expect(JSON.stringify(await answers()) === '["Continue"]', `"Hit RETURN." answered by ${await answers()}`);
      for (let i = 0; i < 2; ++i) {
        await phone.tap('#answers button');
        await idle(phone);
      }
      const bar = () => phone.evaluate(() => ({
        room: document.getElementById('status-room').textContent,
        numbers: document.getElementById('status-numbers').textContent,
        top: document.getElementById('status-bar').getBoundingClientRect().top,
      }));
      let status = await bar();
      expect(status.room === 'The Front Drive' && status.numbers === 'Score: 0  Moves: 0' && status.top === 0,
        `the status bar: ${JSON.stringify(status)}`);
      // A half-typed line gives way to the button's command, wherever the
      // cursor stands in it; the caret stands where the game's cursor does.
      await phone.keyboard.insertText('Nort');
      await phone.keyboard.press('ArrowLeft');
      await phone.keyboard.press('ArrowLeft');
      await idle(phone);
      const after = await phone.evaluate(() => document.getElementById('entry-after').textContent);
      expect(await entry() === '>NO' && after === 'RT', `"Nort" and Left twice show "${await entry()}|${after}"`);
      await phone.tap('[data-command="look"]');
      await idle(phone);
      // The buttons leave the keys with the input, so the keyboard stays up.
      await phone.tap('#larger');
      await phone.tap('#smaller');
      expect(await phone.evaluate(() => document.activeElement.id) === 'keys', 'a button took the focus');
      expect((await bar()).numbers === 'Score: 0  Moves: 1', 'Look made no move');
      expect((await texts()).includes('>LOOK'), 'the look is not in the text');
      await phone.tap('[data-keys="up"]');
      await idle(phone);
      expect(await entry() === '>LOOK', `the line before is "${await entry()}"`);
      await phone.tap('[data-keys="down"]');
      await idle(phone);
      expect(await entry() === '>', `the line after is "${await entry()}"`);
      await phone.keyboard.insertText('North');
      await phone.keyboard.press('Enter');
      await idle(phone);
      status = await bar();
      expect(status.room !== 'The Front Drive' && status.numbers.endsWith('Moves: 2'),
        `"North" did not go north: ${JSON.stringify(status)}`);
      await phone.tap('[data-command="inventory"]');
      await idle(phone);
      contains((await texts()).join('\n'), "You're carrying nothing.", 'the text after Inventory');
      const layout = await phone.evaluate(() => ({
        entry: document.getElementById('entry').getBoundingClientRect().bottom,
        buttons: document.getElementById('commands').getBoundingClientRect().bottom,
        text: document.querySelector('#scrollback p:last-child').getBoundingClientRect().bottom,
        console: document.getElementById('console').getBoundingClientRect().bottom,
        height: innerHeight,
      }));
      expect(layout.buttons <= layout.height && layout.text <= layout.console,
        `the foot of the page is out of sight: ${JSON.stringify(layout)}`);
      await phone.screenshot({ path: join(artefacts, 'phone.png') });
      // The death question is answered by a button too.
      await phone.goto(base + '?seed=1&test=1');
      await idle(phone);
      const deathWalk = readFileSync(join(repo, 'docs/walkthrough.keys'), 'latin1').split(/(?<=\n)/).slice(0, 21);
      for (const part of [...deathWalk, 'd\n', 'w\n']) await keys(phone, part.replace(/\n/g, '\r'));
      expect(JSON.stringify(await answers()) === '["Begin again","Restore","Quit","Undo"]',
        `the death question is answered by ${await answers()}`);
      expect(await phone.evaluate(() => document.getElementById('commands').hidden), 'the commands stay');
      await phone.screenshot({ path: join(artefacts, 'phone-death.png') });
      await phone.tap('#answers >> text=Undo');
      await idle(phone);
      expect((await answers()).length === 0, `answers left after Undo: ${await answers()}`);
      status = await bar();
      expect(status.room === 'The Foot of the Cellar Steps' && status.numbers.endsWith('Moves: 20'),
        `Undo at the death question: ${JSON.stringify(status)}`);
    } finally {
      await phoneBrowser.close();
    }
  });

  await check('a browser that refuses storage gets the save warning and the game goes on', async () => {
    const refusing = await context.newPage();
    refusing.on('pageerror', (err) => pageErrors.push(String(err)));
    await refusing.addInitScript(() => {
      IDBFactory.prototype.open = () => { throw new DOMException('refused', 'SecurityError'); };
    });
    await start(refusing, base);
    await line(refusing, 'w');
    await line(refusing, 'w');
    await line(refusing, 'take knapsack');
    await line(refusing, 'save');
    await line(refusing, 'refused');
    const text = await screenText(refusing);
    contains(text, 'Warning - output disk is write-protected!', 'the screen after saving');
    expect(await refusing.evaluate(() => !document.getElementById('storage').hidden), 'no storage notice');
    await line(refusing, 'i');
    contains(await screenText(refusing), 'knapsack', 'the inventory after the failed save');
    contains(await statusRow(refusing), 'Moves: 5', 'the status bar after the failed save');
    await refusing.close();
  });

  await check('storage that fails during play is reported; later saves get the warning', async () => {
    const failing = await context.newPage();
    failing.on('pageerror', (err) => pageErrors.push(String(err)));
    await failing.addInitScript(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        if (window.failWrites) throw new DOMException('full', 'QuotaExceededError');
        return put.apply(this, args);
      };
    });
    await start(failing, base);
    await failing.evaluate(() => { window.failWrites = true; });
    await line(failing, 'save');
    await line(failing, 'late');
    expect(await failing.evaluate(() => !document.getElementById('storage').hidden), 'no storage notice');
    await line(failing, 'save');
    await line(failing, 'later');
    contains(await screenText(failing), 'Warning - output disk is write-protected!', 'the second save');
    // The first save still restores for the rest of the visit.
    await line(failing, 'restore');
    await line(failing, 'late');
    contains(await screenText(failing), 'The Front Drive', 'the game after the failed save');
    await failing.close();
  });

  await check('the page also plays when opened from disk', async () => {
    const local = await context.newPage();
    local.on('pageerror', (err) => pageErrors.push(String(err)));
    await local.goto(pathToFileURL(join(resolve(pageDir), 'index.html')).href + '?seed=1&test=1');
    await idle(local);
    await keys(local, '\r');
    await keys(local, '\r');
    contains(await screenText(local), 'The Front Drive', 'the first room from disk');
    await local.close();
  });

  await check('a reload carries on with the game in progress at one key, or starts afresh', async () => {
    const tab = await newTab();
    await tab.goto(base + '?seed=1&test=1&keep=1');
    await idle(tab);
    // What another check left is not this one's.
    if (await tab.evaluate(() => window.quorvane.offering)) await tab.keyboard.press('n');
    await idle(tab);
    await keys(tab, '\r\r');
    for (const command of ['w', 'w', 'take knapsack']) await line(tab, command);
    const before = await statusRow(tab);
    contains(before, 'Moves: 3', 'the status bar before leaving');
    await tab.reload();
    await idle(tab);
    expect(await tab.evaluate(() => window.quorvane.offering), 'no offer to carry on');
    const offered = await tab.evaluate(() => document.getElementById('offer-text').textContent);
    contains(offered, before.slice(0, 40).trim(), 'the offer');
    contains(offered, '3 moves', 'the offer');
    await tab.screenshot({ path: join(artefacts, 'carry-on.png') });
    await tab.keyboard.press('Enter');
    await idle(tab);
    expect(await statusRow(tab) === before, `carried on as\n${await statusRow(tab)}\nnot\n${before}`);
    await line(tab, 'i');
    contains(await screenText(tab), 'knapsack', 'the inventory carried on');
    contains(await statusRow(tab), 'Moves: 4', 'the status bar after a move');
    // The kept game is none of the saved games.
    await line(tab, 'games');
    expect(!(await screenText(tab)).includes('game.SAV'), 'the kept game is listed as a saved game');
    // N starts afresh, and nothing is offered after it.
    await tab.reload();
    await idle(tab);
    expect(await tab.evaluate(() => window.quorvane.offering), 'no offer the second time');
    await tab.keyboard.press('n');
    await idle(tab);
    contains(await screenText(tab), 'Dear Sir or Madam', 'the fresh game');
    await tab.reload();
    await idle(tab);
    expect(!(await tab.evaluate(() => window.quorvane.offering)), 'an offer after starting afresh');
    contains(await screenText(tab), 'Dear Sir or Madam', 'the fresh game after a reload');
    await tab.close();
  });

  await check('after one visit the page is installable and plays offline', async () => {
    const tab = await newTab();
    await tab.goto(base + '?seed=1&test=1');
    await idle(tab);
    await tab.waitForFunction(async () => Boolean(await caches.match('quorvane.wasm')), null,
      { timeout: WAIT_MS, polling: 100 });
    const manifest = await tab.evaluate(async () =>
      (await fetch(document.querySelector('link[rel="manifest"]').href)).json());
    expect(manifest.name === 'Quorvane' && manifest.start_url && manifest.icons.length > 0,
      `manifest: ${JSON.stringify(manifest)}`);
    const cdp = await context.newCDPSession(tab);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    expect(installabilityErrors.length === 0, `not installable: ${JSON.stringify(installabilityErrors)}`);
    await context.setOffline(true);
    try {
      await tab.reload();
      await idle(tab);
      await keys(tab, '\r\r');
      contains(await screenText(tab), 'The Front Drive', 'the first room offline');
    } finally {
      await context.setOffline(false);
    }
    await tab.close();
  });

  await check('the page downloads at most 300 KB and starts on a slow line', async () => {
    const tab = await newTab();
    const cdp = await context.newCDPSession(tab);
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.setBypassServiceWorker', { bypass: true });
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: SLOW_LINE.latencyMs, connectionType: 'cellular3g',
      downloadThroughput: SLOW_LINE.bitsPerSecond / 8, uploadThroughput: SLOW_LINE.bitsPerSecond / 8,
    });
    await tab.goto(base + '?seed=1&test=1');
    await idle(tab);
    const load = await tab.evaluate(() => {
      const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
      return {
        firstScreenMs: window.quorvane.firstScreenMs,
        transfer: entries.reduce((sum, e) => sum + e.transferSize, 0),
        bodies: entries.reduce((sum, e) => sum + e.encodedBodySize, 0),
      };
    });
    report.slowLine = load;
    expect(load.bodies <= DOWNLOAD_BUDGET, `the page downloads ${load.bodies} bytes, over ${DOWNLOAD_BUDGET}`);
    await tab.close();
  });

  await check('without ?test=1 the page has no test hook', async () => {
    const plain = await context.newPage();
    plain.on('pageerror', (err) => pageErrors.push(String(err)));
    await plain.goto(base + '?seed=1');
    await plain.waitForFunction(() => document.querySelectorAll('#said p').length > 0, null, { timeout: WAIT_MS });
    expect(await plain.evaluate(() => window.quorvane === undefined), 'window.quorvane is there');
    await plain.close();
  });

  await check('no script errors on the way', async () => {
    expect(pageErrors.length === 0, pageErrors.join('\n'));
  });
} finally {
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}

const files = sizes(report.files || []);
const total = files.reduce((sum, f) => sum + f.gzipped, 0);
console.log(`first screen after load: ${report.firstScreenMs?.toFixed(0)} ms`);
if (report.slowLine) {
  console.log(`on a slow line (${SLOW_LINE.bitsPerSecond / 1e6} Mbit/s, ${SLOW_LINE.latencyMs} ms): first screen` +
    ` after ${report.slowLine.firstScreenMs.toFixed(0)} ms, ${kb(report.slowLine.transfer)} transferred`);
}
console.log(`key to screen: median ${report.keyMedianMs?.toFixed(2)} ms, slowest ${report.keyMaxMs?.toFixed(2)} ms` +
  ` (${KEY_SAMPLES} keys, at most ${KEY_BUDGET_MS} ms)`);
console.log(`walkthrough: ${report.walkthroughKeys} keys in ${report.walkthroughMs} ms`);
console.log(`download: ${files.map((f) => `${f.file} ${kb(f.raw)} (${kb(f.gzipped)} gzipped)`).join(', ')};` +
  ` ${kb(total)} gzipped in all`);
console.log(`screenshot: ${join(artefacts, 'screenshot.png')}`);
if (failures.length) {
  console.error(`browser tests: ${failures.length} failed: ${failures.join('; ')}`);
  process.exit(1);
}
console.log(`browser tests: all ${results.length} passed`);
