// The game in progress, kept in the browser's local storage whenever the
// page is hidden or closed, so that the next visit can carry on from it.
// It stands apart from the saved games, which the player names.
'use strict';

const KEPT_KEY = 'quorvane.kept';

class KeptGame {
  constructor() {
    this.reader = null;  // gives the live game's text, while there is one
    this.info = null;    // its room, score and moves, for the offer
    addEventListener('pagehide', () => this.store());
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') this.store();
    });
  }

  // The live game as its last command prompt found it; null when it is
  // over, and then nothing is left to carry on.
  keep(reader, info) {
    this.reader = reader;
    this.info = info;
    if (!reader) this.forget();
  }

  store() {
    if (!this.reader) return;
    try {
      localStorage.setItem(KEPT_KEY, JSON.stringify({ ...this.info, text: this.reader() }));
    } catch (err) {
      console.warn('the game in progress cannot be kept:', err);
    }
  }

  forget() {
    try {
      localStorage.removeItem(KEPT_KEY);
    } catch { /* a browser that keeps nothing has nothing to forget */ }
  }

  // The game kept by an earlier visit: { text, room, score, moves }, or null.
  stored() {
    try {
      const kept = JSON.parse(localStorage.getItem(KEPT_KEY));
      return kept && typeof kept.text === 'string' ? kept : null;
    } catch {
      return null;
    }
  }
}
