#pragma once
#include <string>

namespace sh::gl {

// What a shader variant does; a draw gets the variant with only what it needs, since a software
// rasterizer pays for every branch it does not take.
enum ShaderFeature : unsigned {
  kLit = 1u,         // sun, sky ambient, sheen and fog; else the colour as it is
  kTextured = 2u,    // samples "_MainTex"
  kShadowed = 4u,    // looks the sun up in the shadow map
  kCutout = 8u,      // discards below "_Cutoff" (which also stops early depth tests)
  kSkinned = 16u,    // vertex stage: bends by bones; else one model matrix
  kOneBone = 32u,    // with kSkinned: every vertex follows one bone
  kVertexLit = 64u,  // with kLit: the light is worked out per vertex (the shadow still per pixel)
  kFeatureCombinations = 128u,
};

// The scene's shaders, bodies for gl::linkProgram. The vertex stage skins up to `maxBones` bones
// and colours up to `maxSlots` sub-meshes from a palette.
/// `features`: kSkinned, kOneBone and, with kLit and kVertexLit, kTextured and kShadowed count.
std::string litVertexShader(int maxBones, int maxSlots, unsigned features);
std::string litFragmentShader(unsigned features);
/// Depth only, for the shadow map; pairs with litVertexShader. Only kCutout counts.
std::string depthFragmentShader(unsigned features);

}  // namespace sh::gl
