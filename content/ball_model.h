#pragma once
#include <memory>

#include "engine/core/assets.h"
#include "engine/render/mesh.h"

namespace sh::content {

// A smooth football of `radius` in the classic look: twelve black pentagons among white hexagons,
// with grey seams, carried in the vertex colours.
std::shared_ptr<Mesh> panelBallMesh(float radius);
/// A soft dark disc fading to nothing at the edge, for the ball's contact shadow.
std::shared_ptr<Texture> contactShadowTexture();

}  // namespace sh::content
