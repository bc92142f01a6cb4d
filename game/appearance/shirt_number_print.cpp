/*
 * Swaps the body's mesh for one with the label's number on it, then picks a readable print colour
 * from the shirt's current colour. The label text and the shirt colour must therefore be set
 * before this starts, as neither is read again.
 */
#include "game/appearance/shirt_number_print.h"

#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/text.h"

namespace sh {
namespace {

const glm::vec4 kOnDark(0.97f, 0.97f, 0.97f, 1.0f);
const glm::vec4 kOnLight(0.07f, 0.07f, 0.09f, 1.0f);

glm::vec4 printColourOn(const glm::vec4& shirt) {
  // Green weighs most: pure green gives 0.7152 and takes the dark print, pure red gives 0.2126 and
  // takes the light one.
  const float luma = 0.2126f * shirt.r + 0.7152f * shirt.g + 0.0722f * shirt.b;
  return luma > 0.6f ? kOnLight : kOnDark;
}

}  // namespace

void ShirtNumberPrint::start() {
  SkinnedMeshRenderer* renderer = body.get();
  if (!label || !renderer || !numberedBody) return;
  printed_ = label->text;
  renderer->mesh = numberedBody(printed_);
  if (renderer->lodMesh && numberedFarBody) renderer->lodMesh = numberedFarBody(printed_);
  const auto& slots = renderer->materials();
  const size_t shirt = static_cast<size_t>(shirtSlot), number = static_cast<size_t>(numberSlot);
  if (shirt < slots.size() && number < slots.size() && slots[shirt] && slots[number]) {
    glm::vec4 colour = printColourOn(slots[shirt]->color());
    colour.a = slots[number]->color().a;  // a fading body fades its number too
    slots[number]->setColor(colour);
  }
}

}  // namespace sh
