#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/assets.h"

namespace sh {

enum class RenderMode { Opaque, Transparent };

// Named shader inputs (colours, textures, floats) and how the surface blends. A value type:
// renderers hold materials through shared_ptr and copy them when they take their own (see
// Renderer::materials).
class Material {
 public:
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kMainTex = "_MainTex";
  /// Above 0: lit per vertex rather than per pixel, for far or finely divided surfaces (a software
  /// rasterizer shades them for a fraction of the cost).
  static constexpr std::string_view kVertexLit = "_VertexLit";

  /// Starts with an opaque white "_Color".
  explicit Material(std::string name = "Material");

  std::string name;
  RenderMode renderMode = RenderMode::Opaque;
  bool transparent() const { return renderMode == RenderMode::Transparent; }

  void setColor(std::string_view property, const glm::vec4& value);
  /// Transparent black when the material has no such colour.
  glm::vec4 getColor(std::string_view property) const;
  bool hasColor(std::string_view property) const;
  glm::vec4 color() const { return getColor(kColor); }
  void setColor(const glm::vec4& value) { setColor(kColor, value); }

  void setTexture(std::string_view property, std::shared_ptr<Texture> texture);
  /// Null when the material has no such texture.
  std::shared_ptr<Texture> getTexture(std::string_view property) const;
  std::shared_ptr<Texture> mainTexture() const { return getTexture(kMainTex); }
  void setMainTexture(std::shared_ptr<Texture> texture) { setTexture(kMainTex, std::move(texture)); }

  void setFloat(std::string_view property, float value);
  /// 0 when the material has no such float.
  float getFloat(std::string_view property) const;

  const std::vector<std::pair<std::string, glm::vec4>>& colors() const { return colors_; }
  const std::vector<std::pair<std::string, std::shared_ptr<Texture>>>& textures() const { return textures_; }
  const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }

 private:
  // Few properties per material: a flat list beats a map and setting a known one never allocates.
  std::vector<std::pair<std::string, glm::vec4>> colors_;
  std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures_;
  std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace sh
