#pragma once
#include <memory>

#include "engine/core/assets.h"
#include "engine/render/mesh.h"

namespace sh::content {

// A smooth football of `radius`; its look, in the classic panels, is panelBallTexture.
std::shared_ptr<Mesh> panelBallMesh(float radius);
/// The same ball in a quarter of the triangles, for while it spans fewer than kFarBallPixels.
std::shared_ptr<Mesh> farPanelBallMesh(float radius);
inline constexpr float kFarBallPixels = 40.0f;
/// Twelve black pentagons among white hexagons with grey seams, wrapped around the sphere the
/// way its texture coordinates run (longitude along u, latitude along v).
std::shared_ptr<Texture> panelBallTexture();
/// A soft dark disc fading to nothing at the edge, for the ball's contact shadow.
std::shared_ptr<Texture> contactShadowTexture();

}  // namespace sh::content
