#include "engine/platform/stored_data.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace sh {

void storedDataChanged() {
#ifdef __EMSCRIPTEN__
  // The page's script copies the folder out (web/pre.js), one copy at a time.
  EM_ASM({
    if (Module.shStoreData) Module.shStoreData();
  });
#endif
}

}  // namespace sh
