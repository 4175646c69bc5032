// The page on a narrow screen: the status as a bar on top, the line being
// typed at the foot, kept above the on-screen keyboard, and buttons for
// what a phone's keyboard lacks and for the questions answered by one key.
// The words themselves flow in the text view (text_view.js).
'use strict';

// Keys in the replay tool's format, as the arrow keys send them.
const HISTORY_KEYS = { up: '\0H', down: '\0P' };
const END_KEY = '\0O';  // the cursor to the end of the line, where rub-outs start
// The answers to the questions that take one key, by the prompt's kind.
const ANSWERS = {
  single_key: [['Begin again', 'b'], ['Restore', 'r'], ['Quit', 'q'], ['Undo', 'u']],
  hit_return: [['Continue', '\r']],
  any_key: [['Finish', '\r']],
};

// A button takes no focus from the input, so the keyboard stays up.
function keepFocus(button) {
  button.addEventListener('pointerdown', (e) => e.preventDefault());
}

class PhoneView {
  // type(keys): hands whole keys to the game.
  constructor(said, type, keysEl) {
    this.said = said;
    this.type = type;
    this.keysEl = keysEl;
    this.active = false;
    this.asked = undefined;  // the question whose answers are shown
    this.room = document.getElementById('status-room');
    this.numbers = document.getElementById('status-numbers');
    this.entry = document.getElementById('entry-text');
    this.after = document.getElementById('entry-after');
    this.caret = document.getElementById('caret');
    this.answers = document.getElementById('answers');
    this.commands = document.getElementById('commands');
    this.hint = document.getElementById('hint');
    for (const button of this.commands.querySelectorAll('button')) keepFocus(button);
    this.commands.addEventListener('click', (e) => this.pressed(e.target.closest('button')));
    // The hint stays until the first tap or key.
    const heard = () => { this.hint.hidden = true; };
    document.addEventListener('pointerdown', heard, { once: true });
    document.addEventListener('keydown', heard, { once: true });
    if (window.visualViewport) {
      const fit = () => this.fitViewport();
      visualViewport.addEventListener('resize', fit);
      visualViewport.addEventListener('scroll', fit);
    }
  }

  setActive(on) {
    this.active = on;
    document.body.classList.toggle('phone', on);
    this.fitViewport();
    this.update();
  }

  // The page's height follows the part of it the on-screen keyboard
  // leaves, so the line being typed stays in sight.
  fitViewport() {
    const root = document.documentElement.style;
    if (!this.active || !window.visualViewport) {
      root.removeProperty('--page-height');
      root.removeProperty('--page-top');
      return;
    }
    root.setProperty('--page-height', `${visualViewport.height}px`);
    root.setProperty('--page-top', `${visualViewport.offsetTop}px`);
  }

  pressed(button) {
    if (!button) return;
    if (button.dataset.keys) {
      this.type([HISTORY_KEYS[button.dataset.keys]]);
    } else if (button.dataset.command) {
      // What was typed so far goes: the button's command replaces it.
      const rubOut = Array(this.said.echo.length).fill('\b');
      this.type([END_KEY, ...rubOut, ...button.dataset.command, '\r']);
    }
  }

  update() {
    if (!this.active) return;
    const status = this.said.status;
    if (status) {
      this.room.textContent = status.room;
      this.numbers.textContent = `Score: ${status.score}  Moves: ${status.moves}`;
    }
    // The caret stands where the game's cursor does.
    const echo = this.said.echo;
    this.entry.textContent = this.said.line + echo.slice(0, this.said.cursor);
    this.after.textContent = echo.slice(this.said.cursor);
    const asking = this.said.asking;
    const reads = this.said.readsLine();
    this.commands.hidden = !reads;
    this.caret.style.visibility = reads ? '' : 'hidden';
    if (asking !== this.asked) this.showAnswers(asking);
  }

  showAnswers(asking) {
    this.asked = asking;
    this.answers.textContent = '';
    for (const [label, key] of ANSWERS[asking] || []) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      keepFocus(button);
      button.addEventListener('click', () => this.type([key]));
      this.answers.appendChild(button);
    }
    this.answers.hidden = !this.answers.childElementCount;
  }
}
