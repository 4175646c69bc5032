// Draws the game's 80 x 25 screen model as a grid of cells, and tells a
// screen reader each new line of text through a polite live region.
'use strict';

const ROWS = 25;
const COLS = 80;
const TYPED_FG = 12;   // the colour of the player's typing
const CURSOR_BG = 7;   // the block cursor is a blank on light grey
const SPOKEN_LINES = 40;

class Presenter {
  constructor(screen, said) {
    this.screen = screen;
    this.said = said;
    this.cells = new Uint16Array(ROWS * COLS).fill(0xffff);
    this.rows = new Array(ROWS).fill('');
    this.spans = [];
    for (let r = 0; r < ROWS; ++r) {
      const row = document.createElement('div');
      row.className = 'row';
      for (let c = 0; c < COLS; ++c) {
        const span = document.createElement('span');
        row.appendChild(span);
        this.spans.push(span);
      }
      screen.appendChild(row);
    }
  }

  // The sixteen colours as red, green, blue bytes, from the engine's table.
  setPalette(rgb) {
    const hex = (i) => '#' + Array.from(rgb.slice(3 * i, 3 * i + 3),
      (v) => v.toString(16).padStart(2, '0')).join('');
    let css = '';
    for (let i = 0; i < 16; ++i) {
      css += `.f${i}{color:${hex(i)}}.b${i}{background-color:${hex(i)}}`;
    }
    const style = document.createElement('style');
    style.id = 'palette';
    style.textContent = css;
    document.head.appendChild(style);
    this.palette = Array.from({ length: 16 }, (_, i) => hex(i));
  }

  // cells: character | fg << 8 | bg << 12 for each of the 2,000 cells;
  // row and col: the game's cursor, from 1. Gives the lines it spoke.
  present(cells, row, col) {
    for (let i = 0; i < cells.length; ++i) {
      const v = cells[i];
      if (v === this.cells[i]) continue;
      this.cells[i] = v;
      const span = this.spans[i];
      const ch = v & 0xff;
      span.textContent = ch >= 32 && ch < 127 ? String.fromCharCode(ch) : ' ';
      span.className = `f${(v >> 8) & 15} b${(v >> 12) & 15}`;
    }
    return this.announce(row);
  }

  rowText(r) {
    let text = '';
    for (let c = 0; c < COLS; ++c) {
      const ch = this.cells[r * COLS + c] & 0xff;
      text += ch >= 32 && ch < 127 ? String.fromCharCode(ch) : ' ';
    }
    return text.trimEnd();
  }

  // The row's text up to where the player types (the question of a
  // prompt), without the typing and the block cursor.
  questionText(r) {
    let text = '';
    for (let c = 0; c < COLS; ++c) {
      const v = this.cells[r * COLS + c];
      if (((v >> 8) & 15) === TYPED_FG || ((v >> 12) & 15) === CURSOR_BG) break;
      text += String.fromCharCode(v & 0xff);
    }
    return text.trimEnd();
  }

  text() {
    return Array.from({ length: ROWS }, (_, r) => this.rowText(r)).join('\n');
  }

  // New lines are the rows that differ from the old screen once the
  // scrolling since the last present is allowed for. The status bar
  // (row 1) and the player's typing are not spoken.
  announce(cursorRow) {
    const old = this.rows;
    const now = Array.from({ length: ROWS }, (_, r) => this.rowText(r));
    const cursor = cursorRow - 1;
    let shift = 0;
    let best = -1;
    for (let k = 0; k < ROWS; ++k) {
      let score = 0;
      for (let r = 1; r + k < ROWS; ++r) {
        if (now[r] !== '' && now[r] === old[r + k]) ++score;
      }
      if (score > best) {
        best = score;
        shift = k;
      }
    }
    const lines = [];
    for (let r = 1; r < ROWS; ++r) {
      const before = r + shift < ROWS ? old[r + shift] : '';
      if (now[r] === '' || now[r] === before) continue;
      if (r !== cursor) {
        lines.push(now[r]);
      } else {
        const question = this.questionText(r);
        if (question !== '' && question !== '>' && !before.startsWith(question)) lines.push(question);
      }
    }
    this.rows = now;
    for (const line of lines) {
      const p = document.createElement('p');
      p.textContent = line;
      this.said.appendChild(p);
    }
    while (this.said.childElementCount > SPOKEN_LINES) this.said.firstElementChild.remove();
    return lines;
  }
}
