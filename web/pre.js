// Runs inside the game's script before the game starts (linked with --pre-js).
// The data folder /data is kept in the page's IndexedDB storage: loaded before main() runs, and
// copied back after every save (Module.shStoreData, called from the game).
var shStoring = false;
var shStoreAgain = false;
// When the stored copy could not be read, writing back the fresh defaults would replace the
// player's progress: this session then keeps its data in memory only.
var shStoreRefused = false;

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('stored-data');
  FS.syncfs(true, function (err) {
    if (err) {
      shStoreRefused = true;
      console.error('ERROR: Stored progress could not be read, so this session will not save: ' + err);
    }
    removeRunDependency('stored-data');
  });
});

Module['shStoreData'] = function () {
  if (shStoreRefused) return;
  if (shStoring) {
    shStoreAgain = true;
    return;
  }
  shStoring = true;
  FS.syncfs(false, function (err) {
    if (err) console.error('ERROR: Progress could not be stored in the browser: ' + err);
    shStoring = false;
    if (shStoreAgain) {
      shStoreAgain = false;
      Module['shStoreData']();
    }
  });
};

// For the page and its tests: true while a copy to storage is on its way.
Module['shStoreBusy'] = function () {
  return shStoring || shStoreAgain;
};
