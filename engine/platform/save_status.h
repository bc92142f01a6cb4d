#pragma once
#include <string>

namespace sh {

// Whether saves into the data directory get through. A directory that cannot be written (read-only,
// or a file in its place) fails every save the same way, so only the first failure of a spell is
// logged; a save that lands ends the spell. The game tells the player while it lasts.
namespace save_status {

/// `logLine` says what could not be saved and why; it is logged as an error unless a spell is on.
void failed(const std::string& logLine);
void succeeded();
bool failing();
/// A fresh data directory starts without a spell.
void reset();

}  // namespace save_status
}  // namespace sh
