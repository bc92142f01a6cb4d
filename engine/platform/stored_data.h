#pragma once

namespace sh {

// In the browser the data folder lives in memory and is copied to the page's persistent storage
// only when asked; every save and removal there asks. Elsewhere the disk already holds it.
void storedDataChanged();

}  // namespace sh
