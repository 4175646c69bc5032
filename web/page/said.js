// What the game said, from its output events (web/page_events.cpp): kept
// as lines for the scrollback and a transcript, and told to a screen
// reader through a polite live region a paragraph, a question, a typed
// line or a change of room or score at a time.
'use strict';

const SPOKEN_KEPT = 40;  // entries left in the live region
const COMMAND_PROMPTS = ['command', 'number'];
const LINE_PROMPTS = ['command', 'number', 'save_name', 'restore_name', 'quit', 'restart'];
// Rows of the grid below the status line that hold finished lines: the
// row with the cursor is the last of the 24.
const GRID_LINE_ROWS = 23;
const PAUSE_ROWS = 2;  // a page turn writes over the pause's blank line and prompt

class Said {
  constructor(region) {
    this.region = region;
    this.lines = [];      // every line shown, in order: { kind, text }
    this.line = '';       // the current line so far
    this.echo = '';       // the keys typed on it, as shown
    this.cursor = 0;      // where in them the cursor stands
    this.paragraph = [];  // its finished lines, spoken together
    this.onGrid = [];     // the indices of the lines still on the grid
    this.room = null;     // the status last spoken
    this.score = null;
    this.status = null;   // the status line: { room, score, moves }
    this.asking = null;   // the kind of the prompt the game waits at
    this.bells = 0;
  }

  // The index of the first line still on the grid; the ones before it
  // have scrolled away or been cleared.
  gridStart() {
    return this.onGrid.length ? this.onGrid[0] : this.lines.length;
  }

  // The line the game waits on, with what was typed on it.
  openLine() {
    return this.line + this.echo;
  }

  readsLine() {
    return LINE_PROMPTS.includes(this.asking);
  }

  // The visit as plain text, the line being typed last.
  transcript() {
    const shown = this.lines.filter((l) => l.kind !== 'over').map((l) => l.text);
    const open = this.openLine().trimEnd();
    if (open) shown.push(open);
    return shown.join('\n') + '\n';
  }

  // Takes one batch of events; gives what it spoke.
  take(events) {
    const spoken = [];
    const say = (text) => {
      if (text.trim()) spoken.push(text.trim());
    };
    const endParagraph = () => {
      say(this.paragraph.join(' '));
      this.paragraph = [];
    };
    const keep = (kind, text) => {
      this.lines.push({ kind, text });
      this.onGrid.push(this.lines.length - 1);
      if (this.onGrid.length > GRID_LINE_ROWS) this.onGrid.shift();
    };
    const endLine = (kind) => {
      const text = this.line.trimEnd();
      keep(kind, text);
      if (kind === 'text' && text.trim()) this.paragraph.push(text.trim());
      this.line = '';
      return text;
    };
    for (const e of events) {
      switch (e.e) {
        case 'text':
          this.line += e.text;
          break;
        case 'line':
          endLine('text');
          break;
        case 'paragraph':
          endLine('text');
          endParagraph();
          break;
        case 'prompt':
          // A question on its own line was said with its paragraph; one
          // the player answers on the same line is said here ("Enter save
          // name >"), except the command prompt, said with the typed line.
          endParagraph();
          if (!COMMAND_PROMPTS.includes(e.kind)) say(this.line);
          this.asking = e.kind;
          this.echo = '';
          this.cursor = 0;
          break;
        case 'key':
          this.echo += e.text;
          this.cursor = this.echo.length;
          break;
        case 'rub':
          this.echo = this.echo.slice(0, -1);
          this.cursor = this.echo.length;
          break;
        case 'edit':
          // The cursor moved within the line: the whole line comes again.
          this.echo = e.text;
          this.cursor = e.cursor;
          break;
        case 'typed':
          this.line += e.text;
          this.echo = '';
          this.asking = null;
          say(endLine('typed'));
          break;
        case 'page':
          this.onGrid.splice(-PAUSE_ROWS, PAUSE_ROWS);
          break;
        case 'status': {
          const room = e.room.trim();
          if (room !== this.room || e.score !== this.score) {
            say(`${room}. Score ${e.score}. Moves ${e.moves}.`);
          }
          this.room = room;
          this.score = e.score;
          this.status = { room, score: e.score, moves: e.moves };
          break;
        }
        case 'clear':
          // A line left open was a question, said when it was asked.
          endParagraph();
          if (this.line.trim()) this.lines.push({ kind: 'text', text: this.line.trimEnd() });
          this.line = '';
          this.echo = '';
          this.asking = null;
          this.onGrid = [];
          break;
        case 'over':
          endParagraph();
          this.lines.push({ kind: 'over', text: `${e.score} of ${e.max}` });
          break;
        case 'bell':
          ++this.bells;
          break;
        case 'notice':
          say(e.text);  // the grid shows the capitals notice too
          break;
        default:
          break;  // the score report: nothing more to say
      }
    }
    for (const text of spoken) {
      const p = document.createElement('p');
      p.textContent = text;
      this.region.appendChild(p);
    }
    while (this.region.childElementCount > SPOKEN_KEPT) this.region.firstElementChild.remove();
    return spoken;
  }
}
