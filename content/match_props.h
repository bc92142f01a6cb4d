#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/world.h"

namespace sh {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace sh

namespace sh::content {

// The goal's frame and net, drawn; the scene gives the parts their colliders and tags.
struct GoalParts {
  GameObject* root = nullptr;
  GameObject* postLeft = nullptr;
  GameObject* postRight = nullptr;
  GameObject* bar = nullptr;
  GameObject* netBack = nullptr;
  GameObject* netLeft = nullptr;
  GameObject* netRight = nullptr;
  GameObject* netRoof = nullptr;
  /// The net's panels as solid boxes, for their colliders.
  glm::vec3 netBackSize{0.0f}, netSideSize{0.0f}, netRoofSize{0.0f};
};

/// On the goal line, centred on x = 0.
GoalParts buildGoalModel(World& world);

/// A drawn object with one material: a mesh renderer on a new child of `parent` (or a root object).
GameObject& prop(World& world, const char* name, GameObject* parent, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material);
std::shared_ptr<Material> colourMaterial(const char* name, float r, float g, float b, float a = 1.0f);
/// A see-through material with a texture from the registered sprites.
std::shared_ptr<Material> decalMaterial(const char* name, const char* spritePath);

/// Paint on the grass: the goal line, the goal and penalty areas.
void buildPitchMarkings(World& world, GameObject& parent);
/// A football of radius kBallRadius.
std::shared_ptr<Mesh> ballMesh();
/// Gives a renderer of ballMesh() the ball's cheaper mesh, drawn while it is small on screen.
void useFarBallMesh(MeshRenderer& renderer);
std::shared_ptr<Material> ballMaterial();
/// A soft dark disc for under the ball, see-through.
std::shared_ptr<Material> contactShadowMaterial();

}  // namespace sh::content
