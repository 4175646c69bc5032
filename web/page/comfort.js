// The reader's choices, kept for the next visit: the text's size, a step
// at a time, and high contrast.
'use strict';

const COMFORT_KEY = 'quorvane.comfort';
const SIZE_STEPS = { least: -3, most: 6 };
const STEP_FACTOR = 0.125;  // each step, as a part of the normal size

class Comfort {
  constructor(onChange) {
    this.onChange = onChange;
    this.step = 0;
    this.contrast = false;
    try {
      const kept = JSON.parse(localStorage.getItem(COMFORT_KEY) || '{}');
      if (Number.isInteger(kept.step)) this.step = this.clamp(kept.step);
      this.contrast = kept.contrast === true;
    } catch {
      // no storage, or nothing readable in it: the defaults stand
    }
    this.contrastButton = document.getElementById('contrast');
    document.getElementById('larger').addEventListener('click', () => this.resize(1));
    document.getElementById('smaller').addEventListener('click', () => this.resize(-1));
    this.contrastButton.addEventListener('click', () => {
      this.contrast = !this.contrast;
      this.changed();
    });
    this.show();
  }

  clamp(step) {
    return Math.min(SIZE_STEPS.most, Math.max(SIZE_STEPS.least, step));
  }

  // The text's size as a multiple of the size it would have.
  factor() {
    return 1 + STEP_FACTOR * this.step;
  }

  resize(by) {
    this.step = this.clamp(this.step + by);
    this.changed();
  }

  changed() {
    try {
      localStorage.setItem(COMFORT_KEY, JSON.stringify({ step: this.step, contrast: this.contrast }));
    } catch {
      // refused storage: the choice lasts for this visit
    }
    this.show();
    this.onChange();
  }

  show() {
    document.body.classList.toggle('contrast', this.contrast);
    this.contrastButton.setAttribute('aria-pressed', String(this.contrast));
  }
}
