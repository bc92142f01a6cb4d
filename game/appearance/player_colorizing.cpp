/*
 * Colours one player when it starts. The two teams' rows in the persistent record give colour
 * names, which become a kit of three byte-exact colours; the skin mix of the player's side and the
 * world's random numbers settle hair and skin tone. The result goes into the body's material slots
 * in a fixed order, and a random number goes onto the shirt label.
 */
#include "game/appearance/player_colorizing.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/appearance/my_color_table.h"
#include "game/appearance/skin_palette.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/team_table.h"

namespace sh {

namespace {

using Kit = std::array<glm::vec4, 3>;

// A row too short for column c yields a static empty string, so the returned reference outlives
// the call.
const std::string& column(const TeamRow& row, int c) {
  static const std::string empty;
  return c < static_cast<int>(row.size()) ? row[static_cast<size_t>(c)] : empty;
}

// An index outside the table, such as the -1 that marks no chosen team, yields an empty row.
const TeamRow& rowOf(const TeamTable& table, int index) {
  static const TeamRow empty;
  return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<size_t>(index)] : empty;
}

Kit kitFrom(const TeamRow& row, int firstColumn) {
  Kit kit;
  for (int i = 0; i < 3; ++i)
    kit[static_cast<size_t>(i)] = to8Bit(MyColorTable::GetColor(column(row, firstColumn + i)));
  return kit;
}

bool sameColour(const glm::vec4& a, const glm::vec4& b) {
  glm::vec4 d = a - b;
  // The limit on the squared distance means a distance of 1e-5, far below one byte step (1/255,
  // about 0.0039), so byte-exact colours match only when all their bytes agree.
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

constexpr int kAlternativeKitFirstColumn = 8;

}  // namespace

void PlayerColorizing::start() {
  persistent = PauseManagerPersistent::Instance();
  SkinnedMeshRenderer* body = playerBase ? playerBase->getComponent<SkinnedMeshRenderer>() : nullptr;
  const TeamTable& teams = persistent->teamsArr;
  const TeamRow& ours = rowOf(teams, persistent->myTeamIndex);
  const TeamRow& theirs = rowOf(teams, persistent->opponentTeamIndex);

  Kit kit = kitFrom(ours, kTeamKitFirstColumn);

  const SkinMix mix = skinMixOfWord(skinMixOf(whoAmI == "playerTeam" ? ours : theirs));
  // Drawn even when the scene has no hair object, so the skin and number draws after it keep their
  // place in the random sequence.
  const float hair = world().random().value();
  // The hair model is one object of the scene, not part of this player: every player switches it.
  if (GameObject* kosa = world().find("kosa1"))
    if (auto* r = kosa->getComponent<MeshRenderer>()) r->setEnabled(hair < mix.hairChance);
  const glm::vec4 skin = skinColor(world().random().range(mix.lo, mix.hi));

  if (whoAmI == "aiTeam") {
    // kit[0] still holds our main colour here, so the clash test must come before the kit is
    // replaced. On a clash the other side wears columns 8 to 10.
    const glm::vec4 theirMain = to8Bit(MyColorTable::GetColor(column(theirs, kTeamKitFirstColumn)));
    kit = kitFrom(theirs, sameColour(kit[0], theirMain) ? kAlternativeKitFirstColumn : kTeamKitFirstColumn);
  }

  if (body) {
    const auto& slots = body->materials();
    const std::array<glm::vec4, 5> paint{kit[0], skin, kit[1], kit[2], skin};
    for (size_t i = 0; i < paint.size() && i < slots.size(); ++i)
      if (slots[i]) slots[i]->setColor(paint[i]);
  }

  const auto& numbers = persistent->ourTeamShooters;
  if (!numbers.empty()) {
    const int pick = world().random().range(0, static_cast<int>(numbers.size()));
    if (shirtNumber) shirtNumber->text = std::to_string(numbers[static_cast<size_t>(pick)]);
  }
}

}  // namespace sh
