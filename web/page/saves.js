// The saved games' folder, kept in IndexedDB and shared with the page's
// other tabs. A tab writes only the files it changed and removes only the
// files it removed, and reads the storage again before each line the game
// takes, so two tabs never undo each other's saves.
'use strict';

const STORAGE_WAIT_MS = 5000;

class SavedFolder {
  // FS and IDBFS are the game runtime's; path is the folder in its files.
  constructor(FS, IDBFS, path) {
    this.fs = FS;
    this.idbfs = IDBFS;
    this.path = path;
    this.mount = null;
    // Each file as this tab last read it from storage or wrote it there:
    // path -> modification time in ms.
    this.known = new Map();
    this.signature = '';
  }

  // Mounts the folder and loads what is stored. The runtime also writes
  // the folder when the game flushes a file, through the same merge.
  async open() {
    const { fs, idbfs } = this;
    idbfs.syncfs = answering((mount, populate, done) => {
      this.merge(mount, populate).then(() => done(null), (err) => done(err));
    });
    fs.mount(idbfs, {}, this.path);
    this.mount = fs.lookupPath(this.path).node.mount;
    await this.read();
  }

  // Takes from storage what another tab saved or removed since this one
  // last looked, unless this tab changed the same file since.
  read() {
    return this.sync(true);
  }

  // Writes to storage what changed here since the last look, if anything.
  async write() {
    const signature = this.localSignature();
    if (signature === this.signature) return;
    await this.sync(false);
    this.signature = signature;
  }

  sync(populate) {
    return new Promise((resolve, reject) => {
      this.idbfs.syncfs(this.mount, populate, (err) => (err ? reject(err) : resolve()));
    });
  }

  localSignature() {
    return this.fs.readdir(this.path).filter((n) => n !== '.' && n !== '..').map((n) => {
      const st = this.fs.stat(`${this.path}/${n}`);
      return `${n}:${st.size}:${st.mtime.getTime()}`;
    }).join('/');
  }

  async merge(mount, populate) {
    const idbfs = this.idbfs;
    const local = (await call((cb) => idbfs.getLocalSet(mount, cb))).entries;
    const remote = await call((cb) => idbfs.getRemoteSet(mount, cb));
    const time = (entry) => (entry ? entry.timestamp.getTime() : null);
    const changedHere = (p) => time(local[p]) !== (this.known.has(p) ? this.known.get(p) : null);
    const changedThere = (p) => time(remote.entries[p]) !== (this.known.has(p) ? this.known.get(p) : null);
    const paths = [...new Set([...Object.keys(local), ...Object.keys(remote.entries), ...this.known.keys()])]
      .filter((p) => (populate ? changedThere(p) && !changedHere(p) : changedHere(p)))
      .sort();
    if (!paths.length) return;
    const transaction = remote.db.transaction([idbfs.DB_STORE_NAME], 'readwrite');
    const store = transaction.objectStore(idbfs.DB_STORE_NAME);
    const finished = new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onerror = (e) => {
        e.preventDefault();
        reject(transaction.error || new Error('the storage refused the change'));
      };
      transaction.onabort = () => reject(transaction.error || new Error('the storage refused the change'));
    });
    const steps = paths.map((p) => this.step(store, p, populate ? remote.entries[p] : local[p], populate));
    await Promise.all([finished, ...steps]);
  }

  // Copies one file across, or removes it where it is gone from the side
  // it changed on; then counts it as known.
  async step(store, p, entry, populate) {
    const idbfs = this.idbfs;
    if (!entry) {
      if (populate) await call((cb) => idbfs.removeLocalEntry(p, cb));
      else await call((cb) => idbfs.removeRemoteEntry(store, p, cb));
      this.known.delete(p);
      return;
    }
    if (populate) {
      const stored = await call((cb) => idbfs.loadRemoteEntry(store, p, cb));
      await call((cb) => idbfs.storeLocalEntry(p, stored, cb));
    } else {
      const made = await call((cb) => idbfs.loadLocalEntry(p, cb));
      await call((cb) => idbfs.storeRemoteEntry(store, p, made, cb));
    }
    this.known.set(p, entry.timestamp.getTime());
  }
}

function call(body) {
  return new Promise((resolve, reject) => body((err, value) => (err ? reject(err) : resolve(value))));
}

// The runtime waits for the storage's answer when the game flushes a
// file (though it drops a failure): a storage that throws or never
// answers must not leave the game waiting for ever.
function answering(syncfs) {
  return (mount, populate, callback) => {
    let answered = false;
    const answer = (err) => {
      if (answered) return;
      answered = true;
      clearTimeout(timer);
      callback(err);
    };
    const timer = setTimeout(() => answer(new Error('the storage did not answer')), STORAGE_WAIT_MS);
    try {
      syncfs(mount, populate, answer);
    } catch (err) {
      answer(err);
    }
  };
}
