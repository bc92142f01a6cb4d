/*
 * Reads the glove shop from the active objects and labels of the current scene, without changing
 * anything. lookAtShop finds widgets by name, and creditsIn turns their text into numbers, for the
 * headline and the price tags alike.
 */
#include "app/autoplay_shop.h"

#include <cctype>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace sh {
namespace {

constexpr int kGloveButtons = 20;

GameObject* shownObject(World& world, const std::string& name) {
  GameObject* o = world.find(name);
  return o && o->activeInHierarchy() ? o : nullptr;
}

const Text* label(GameObject& o, const char* child) {
  Transform* t = o.transform().find(child);
  const Text* text = t ? t->gameObject().getComponent<Text>() : nullptr;
  return text && text->enabled() && text->gameObject().activeInHierarchy() ? text : nullptr;
}

}  // namespace

// Separators are skipped and any other character ends the number: with its prefix removed, "1,050"
// builds 1, 10, 105, 1050. A letter before the first digit therefore gives none.
std::optional<int> creditsIn(const std::string& label, const std::string& prefix) {
  if (label.rfind(prefix, 0) != 0) return std::nullopt;
  long long n = 0;
  bool digits = false;
  for (size_t i = prefix.size(); i < label.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(label[i]);
    if (std::isdigit(c)) {
      n = n * 10 + (c - '0');
      digits = true;
      // Tested after every digit, so n overflows neither the long long here nor the int returned.
      if (n > 1000000000) return std::nullopt;
    } else if (c != ',' && c != '.' && c != ' ') {
      break;
    }
  }
  if (!digits) return std::nullopt;
  return static_cast<int>(n);
}

ShopView lookAtShop(World& world) {
  ShopView v;
  GameObject* panel = shownObject(world, "ShopPanel");
  if (!panel) return v;
  v.shown = true;
  if (GameObject* headline = shownObject(world, "ShopTopText"))
    if (const Text* t = headline->getComponent<Text>()) v.credits = creditsIn(t->text, "YOUR CREDITS: ");
  if (GameObject* offer = shownObject(world, "RewardAdButton"))
    if (const Selectable* b = offer->getComponent<Selectable>()) v.adOffered = b->isInteractable();
  for (int i = 0; i < kGloveButtons; ++i) {
    GameObject* button = shownObject(world, "GloveButton" + std::to_string(i));
    if (!button) continue;
    if (const Image* face = button->getComponent<Image>(); face && face->enabled()) v.chosen = i;
    // A glove without a visible, readable price is not a candidate for the cheapest.
    const Text* price = label(*button, "GlovePrice");
    const std::optional<int> cost = price ? creditsIn(price->text, "") : std::nullopt;
    // The strict comparison keeps the lower index when two prices are equal.
    if (cost && (v.cheapest < 0 || *cost < v.cheapestPrice)) {
      v.cheapest = i;
      v.cheapestPrice = *cost;
    }
  }
  return v;
}

}  // namespace sh
