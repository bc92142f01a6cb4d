#include "game/appearance/taker_shirt_number.h"

#include <string>

#include "engine/ui/text.h"
#include "game/game_state/pause_manager_persistent.h"

namespace sh {

void TakerShirtNumber::start() {
  const PauseManagerPersistent* record = PauseManagerPersistent::Instance();
  if (!shirtNumber || !record || record->oppTeamShooters.empty()) return;
  const size_t count = record->oppTeamShooters.size();
  // A shot number is never negative in a sound record; a floor modulo keeps a broken one in range.
  const long long shot = record->shotNum;
  const size_t turn =
      static_cast<size_t>(((shot % static_cast<long long>(count)) + static_cast<long long>(count)) %
                          static_cast<long long>(count));
  shirtNumber->text = std::to_string(record->oppTeamShooters[turn]);
}

}  // namespace sh
