/*
 * Blinks a label through a coroutine and thins out a model's materials a little per call; the two
 * share no state.
 */
#include "game/match/fade.h"

#include "engine/render/renderer.h"
#include "engine/ui/text.h"

namespace sh {

Routine Fade::textFlash(Ref<Text> textToFlash) {
  for (int i = 0; i < 10; ++i) {
    if (textToFlash) textToFlash->setEnabled(i % 2 == 0);
    // Real time: the flash finishes even while the game is paused.
    co_await wait::realSeconds(0.1);
  }
  // The last step, i = 9, hides the label, so it is shown again here.
  if (textToFlash) textToFlash->setEnabled(true);
}

void Fade::Fading() {
  Renderer* renderer = getComponent<Renderer>();
  if (!renderer) return;
  for (const std::shared_ptr<Material>& m : renderer->materials()) {
    if (!m) continue;
    glm::vec4 c = m->color();
    if (c.a > 0.0f) {
      // From alpha 1 this takes about a thousand calls.
      c.a -= 0.001f;
      m->setColor(Material::kColor, c);
    } else {
      renderer->setEnabled(false);
    }
  }
}

}  // namespace sh
