#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class ActionManager;
class Mesh;
class SkinnedMeshRenderer;

// The crowd on the stands, on the object whose skinned meshes (its own and its children's, one per
// section of the stands) draw it: shirts in the two sides' kit colours, groups of fans swaying out
// of step, and everyone jumping for a few seconds after a goal or a save. The groups are the
// renderers' bone poses, moved in place and numbered across the sections in order. Drawing only;
// it draws nothing from the game's random numbers.
class CrowdMotion : public Component {
 public:
  /// The match's director, whose goal and save flags set the crowd off; none in the menus.
  Ref<ActionManager> director;
  float cheerSeconds = 3.0f;
  /// Paints the crowd's shirts in the home and away colours (the mesh's own layout).
  std::function<void(Mesh&, const glm::vec4&, const glm::vec4&)> recolour;

  void start() override;
  void update() override;
  bool cheering() const { return cheerLeft_ > 0.0f; }

 private:
  void colourBySides();

  struct Section {
    Ref<SkinnedMeshRenderer> renderer;
    size_t firstGroup;  // in rest_
  };
  std::vector<Section> sections_;
  std::vector<glm::vec3> rest_;
  bool sawOutcome_ = false;
  float cheerLeft_ = 0.0f;
  float clock_ = 0.0f;
};

}  // namespace sh
