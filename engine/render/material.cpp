/*
 * Stores shader inputs in three flat lists, one per value type, searched by exact name through two
 * shared helpers. Copying a material copies the lists, but the textures in them stay shared.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace sh {

namespace {

// V deduces as const for the getters and mutable for the setters, so one search serves both.
template <class V>
auto findProperty(V& list, std::string_view name) {
  return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
}

// Overwrites in place or appends, so a name occurs once per list.
template <class V, class T>
void setProperty(V& list, std::string_view name, T&& value) {
  auto it = findProperty(list, name);
  if (it != list.end())
    it->second = std::forward<T>(value);
  else
    list.emplace_back(std::string(name), std::forward<T>(value));
}

}  // namespace

Material::Material(std::string name) : name(std::move(name)) {
  colors_.emplace_back(kColor, glm::vec4(1.0f));
}

void Material::setColor(std::string_view property, const glm::vec4& value) {
  setProperty(colors_, property, value);
}

// A stored (0, 0, 0, 0) looks the same as a missing colour; hasColor() tells them apart.
glm::vec4 Material::getColor(std::string_view property) const {
  auto it = findProperty(colors_, property);
  return it != colors_.end() ? it->second : glm::vec4(0.0f);
}

bool Material::hasColor(std::string_view property) const {
  return findProperty(colors_, property) != colors_.end();
}

// Setting null keeps the entry, now holding null.
void Material::setTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  setProperty(textures_, property, std::move(texture));
}

std::shared_ptr<Texture> Material::getTexture(std::string_view property) const {
  auto it = findProperty(textures_, property);
  return it != textures_.end() ? it->second : nullptr;
}

void Material::setFloat(std::string_view property, float value) {
  setProperty(floats_, property, value);
}

float Material::getFloat(std::string_view property) const {
  auto it = findProperty(floats_, property);
  return it != floats_.end() ? it->second : 0.0f;
}

}  // namespace sh
