/*
 * Puts the chosen glove's texture on the model's first material, at start and whenever
 * SetGloveLooks() is called again. The persistent manager must exist by then, as the index comes
 * from it.
 */
#include "game/shop/glove_core.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/game_state/pause_manager_persistent.h"

namespace sh {

void GloveCore::start() {
  SetGloveLooks();
}

void GloveCore::SetGloveLooks() {
  const int index = PauseManagerPersistent::Instance()->myGloveIndex;
  Log::info("SetGloveLooks: " + std::to_string(index));
  Renderer* renderer = getComponent<Renderer>();
  if (!renderer || renderer->materials().empty()) return;
  gloveCoreMaterial = renderer->materials().front();
  int wear = index;
  if (wear < 0 || wear >= static_cast<int>(gloveTextures.size())) {
    // A stored choice from a damaged preference file: the player still plays, in the first glove.
    Log::error("Glove " + std::to_string(index) + " has no texture; wearing glove 0.");
    wear = 0;
  }
  // An empty list also ends with wear at 0, which is no valid index there, so emptiness needs its
  // own check.
  if (gloveCoreMaterial && !gloveTextures.empty())
    gloveCoreMaterial->setMainTexture(gloveTextures[static_cast<size_t>(wear)]);
}

}  // namespace sh
