// What the game said, from its output events (web/page_events.cpp): kept
// as lines for the scrollback and a transcript, and told to a screen
// reader through a polite live region a paragraph, a question, a typed
// line or a change of room or score at a time.
'use strict';

const SPOKEN_KEPT = 40;  // entries left in the live region
const COMMAND_PROMPTS = ['command', 'number'];

class Said {
  constructor(region) {
    this.region = region;
    this.lines = [];      // every line shown, in order: { kind, text }
    this.line = '';       // the current line so far
    this.paragraph = [];  // its finished lines, spoken together
    this.room = null;     // the status last spoken
    this.score = null;
    this.bells = 0;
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
    const endLine = (kind) => {
      const text = this.line.trimEnd();
      this.lines.push({ kind, text });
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
          break;
        case 'typed':
          this.line += e.text;
          say(endLine('typed'));
          break;
        case 'status': {
          const room = e.room.trim();
          if (room !== this.room || e.score !== this.score) {
            say(`${room}. Score ${e.score}. Moves ${e.moves}.`);
          }
          this.room = room;
          this.score = e.score;
          break;
        }
        case 'clear':
          // A line left open was a question, said when it was asked.
          endParagraph();
          if (this.line.trim()) this.lines.push({ kind: 'text', text: this.line.trimEnd() });
          this.line = '';
          break;
        case 'over':
          endParagraph();
          this.lines.push({ kind: 'over', text: `${e.score} of ${e.max}` });
          break;
        case 'bell':
          ++this.bells;
          break;
        default:
          break;  // a page turn, the score report: nothing more to say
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
