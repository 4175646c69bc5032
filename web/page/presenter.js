// Draws the game's 80 x 25 screen model as a grid of cells. The grid is
// hidden from screen readers, which hear what the game said instead
// (said.js).
'use strict';

const ROWS = 25;
const COLS = 80;
const TEXT_COLOUR = 3;    // the game's text, cyan
const TYPED_COLOUR = 12;  // what the player typed, light red
const STATUS_FG = 14;     // the status bar, yellow on brown
const STATUS_BG = 6;

class Presenter {
  constructor(screen) {
    this.screen = screen;
    this.cells = new Uint16Array(ROWS * COLS).fill(0xffff);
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
    // The text views' colours, the grid's.
    let css = `:root{--text:${hex(TEXT_COLOUR)};--typed:${hex(TYPED_COLOUR)};` +
      `--status-fg:${hex(STATUS_FG)};--status-bg:${hex(STATUS_BG)}}`;
    for (let i = 0; i < 16; ++i) {
      css += `.f${i}{color:${hex(i)}}.b${i}{background-color:${hex(i)}}`;
    }
    const style = document.createElement('style');
    style.id = 'palette';
    style.textContent = css;
    document.head.appendChild(style);
    this.palette = Array.from({ length: 16 }, (_, i) => hex(i));
  }

  // cells: character | fg << 8 | bg << 12 for each of the 2,000 cells.
  present(cells) {
    for (let i = 0; i < cells.length; ++i) {
      const v = cells[i];
      if (v === this.cells[i]) continue;
      this.cells[i] = v;
      const span = this.spans[i];
      const ch = v & 0xff;
      span.textContent = ch >= 32 && ch < 127 ? String.fromCharCode(ch) : ' ';
      span.className = `f${(v >> 8) & 15} b${(v >> 12) & 15}`;
    }
  }

  rowText(r) {
    let text = '';
    for (let c = 0; c < COLS; ++c) {
      const ch = this.cells[r * COLS + c] & 0xff;
      text += ch >= 32 && ch < 127 ? String.fromCharCode(ch) : ' ';
    }
    return text.trimEnd();
  }

  text() {
    return Array.from({ length: ROWS }, (_, r) => this.rowText(r)).join('\n');
  }
}
