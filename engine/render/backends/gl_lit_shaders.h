#pragma once
#include <string>

namespace sh::gl {

// The scene's shaders, bodies for gl::linkProgram. The vertex stage skins up to `maxBones` bones
// and colours up to `maxSlots` sub-meshes from a palette.
std::string litVertexShader(int maxBones, int maxSlots);
const char* litFragmentShader();
/// Depth only, for the shadow map; pairs with litVertexShader.
const char* depthFragmentShader();

}  // namespace sh::gl
