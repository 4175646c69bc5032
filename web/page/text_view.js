// The game's lines as text the reader can scroll, select and copy, taken
// from what was said (said.js), never from the grid's cells. Two ways to
// show them: "rows", each line as the console showed it, above the live
// grid, for the lines that have left it; and "flow", every line, with the
// lines of a paragraph joined so a narrow screen wraps them afresh.
'use strict';

// A shorter line than this ended where its text did, not where the
// console's width cut it, so the next line starts a line of its own.
const WRAPPED_AT_LEAST = 50;

class TextView {
  constructor(element, scroller, said) {
    this.element = element;
    this.scroller = scroller;  // the element that scrolls
    this.said = said;
    this.mode = 'rows';
    this.shown = 0;            // lines shown so far
    this.block = null;         // in "flow": the paragraph being added to
    this.lastLength = 0;       // and the length of its last line
  }

  setMode(mode) {
    if (mode === this.mode) return;
    this.mode = mode;
    this.element.className = mode;
    this.element.textContent = '';
    this.shown = 0;
    this.block = null;
    this.update();
    this.toBottom();
  }

  // Shows the lines said since the last update; keeps the view at its
  // foot if it was there.
  update() {
    const upTo = this.mode === 'rows' ? this.said.gridStart() : this.said.lines.length;
    if (upTo <= this.shown) return;
    const atFoot = this.atFoot();
    for (; this.shown < upTo; ++this.shown) {
      const line = this.said.lines[this.shown];
      if (line.kind === 'over') continue;
      if (this.mode === 'rows') this.addRow(line);
      else this.addFlowing(line);
    }
    if (atFoot) this.toBottom();
  }

  addRow(line) {
    const row = document.createElement('div');
    row.className = line.kind;
    row.textContent = line.text;
    this.element.appendChild(row);
  }

  addFlowing(line) {
    const text = line.text;
    if (!text.trim() || line.kind !== 'text') {
      this.block = null;
      if (text.trim()) this.addBlock(line.kind, text);
      return;
    }
    if (!this.block) {
      this.addBlock('text', text);
    } else {
      const joins = this.lastLength >= WRAPPED_AT_LEAST && !text.startsWith(' ');
      this.block.textContent += (joins ? ' ' : '\n') + text;
    }
    this.lastLength = text.length;
  }

  addBlock(kind, text) {
    const p = document.createElement('p');
    p.className = kind;
    p.textContent = text;
    this.element.appendChild(p);
    this.block = kind === 'text' ? p : null;
  }

  atFoot() {
    const s = this.scroller;
    return s.scrollHeight - s.scrollTop - s.clientHeight < 8;
  }

  toBottom() {
    this.scroller.scrollTop = this.scroller.scrollHeight;
  }

  // By a screenful less two lines, up (-1) or down (1).
  page(direction) {
    const s = this.scroller;
    const lineHeight = parseFloat(getComputedStyle(this.element).lineHeight) || 16;
    s.scrollTop += direction * Math.max(lineHeight, s.clientHeight - 2 * lineHeight);
  }
}
