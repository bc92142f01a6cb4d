/*
 * Builds GLSL source for one shader variant by putting #define lines in front of fixed text
 * blocks, so features are chosen by the GLSL preprocessor and not by branches at run time. The lit
 * stages are each split into declarations and main, because the shared sheen function has to sit
 * between the two. Both stages of a program must be built from the same feature bits, since these
 * decide which varyings exist. The texts carry no #version line; it has to be put before them.
 */
#include "engine/render/backends/gl_lit_shaders.h"

namespace sh::gl {
namespace {

// Bone and slot numbers arrive as floats: adding 0.5 before the cast rounds, so 2.9999 still picks
// bone 3, and the clamp holds a stray number within range. toSrgbV has no upper limit, unlike the
// fragment stage's toSrgb, since light above 1 must still brighten a dark colour.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBoneIndex;
layout(location = 5) in vec4 aBoneWeight;
layout(location = 6) in float aSlot;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform int uBoneCount;
uniform mat4 uBones[MAX_BONES];
// All of a figure's slots in one draw: each vertex takes its slot's colour.
uniform bool uUsePalette;
uniform vec4 uPalette[MAX_SLOTS];
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
out vec3 vShadow;
#ifdef VERTEX_LIT
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uFogDensity;
uniform float uSpecular;
uniform vec3 uEye;
#ifdef GOURAUD
uniform vec4 uColor;
uniform vec3 uFogSrgb;
out vec4 vMul;
out vec3 vAdd;
#else
out vec3 vShade;
out vec3 vLit;
out float vShine;
out float vFog;
#endif
// sRGB from linear by square roots, which a software rasterizer does in one step each where pow is a
// log and an exp; light brighter than white goes on growing.
vec3 toSrgbV(vec3 c) {
  vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
  return max(0.585122 * s1 + 0.783140 * s2 - 0.368262 * s3, 0.0);
}
#endif
mat4 bone(float index) {
  return uBones[clamp(int(index + 0.5), 0, uBoneCount - 1)];
}
)";

// Skinned vertices skip uModel, so the bone matrices must already lead to world space. ONE_BONE
// ignores the weights and needs SKINNED set as well, which is what applies `skin`. Fog starts 25
// units from the eye; a linear share of 0.0625 gives haze 0.25 and fog 0.25 * 0.5 = 0.125. A
// normal shorter than 0.01 counts as missing: shade and lit stay 1 and fog 0, which leaves the
// plain colour. In the shadowed GOURAUD split, sun = 1 adds up to the fully lit colour and sun = 0
// leaves ambient and fog.
const char* kVertexMain = R"(
void main() {
#if defined(ONE_BONE)
  mat4 skin = bone(aBoneIndex.x);
#elif defined(SKINNED)
  mat4 skin = bone(aBoneIndex.x) * aBoneWeight.x + bone(aBoneIndex.y) * aBoneWeight.y +
              bone(aBoneIndex.z) * aBoneWeight.z + bone(aBoneIndex.w) * aBoneWeight.w;
#endif
#ifdef SKINNED
  vec4 world = skin * vec4(aPosition, 1.0);
  vec3 normal = mat3(skin) * aNormal;
#else
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 normal = uNormalMatrix * aNormal;
#endif
  gl_Position = uViewProjection * world;
  vNormal = normal;
  vUv = aUv;
  vColor = uUsePalette ? aColor * uPalette[clamp(int(aSlot + 0.5), 0, MAX_SLOTS - 1)] : aColor;
  vWorld = world.xyz;
  vShadow = (uShadowMatrix * world).xyz;
#ifdef VERTEX_LIT
  // The fragment shader's light, worked out at the corners for far or finely divided surfaces.
  // Light multiplies the colour, so it is taken to sRGB here (a power of it: a lit sRGB colour is
  // the colour times the light's power) and the pixel needs no round trip through linear colour.
  float len = length(normal);
  vec3 toEye = uEye - world.xyz;
  float dist = length(toEye);
  // Blended in sRGB, fog needs a larger share to haze a dark stand about as much: its power 3/4.
  float haze = sqrt(1.0 - exp(-max(dist - 25.0, 0.0) * uFogDensity));
  float fog = haze * sqrt(haze);
  vec3 shade = vec3(1.0), lit = vec3(1.0);
  float shine = 0.0;
  if (len < 0.01) {
    fog = 0.0;
  } else {
    vec3 n = normal / len;
    vec3 l = -uLightDirection;
    shine = sheen(n, l, toEye / max(dist, 1e-4));
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    shade = toSrgbV(ambient);
    lit = toSrgbV(ambient + uLightColor * max(dot(n, l), 0.0));
  }
#ifdef GOURAUD
  // The pixel's whole colour as texel * vMul + vAdd, or, shadowed, vMul + sun * vAdd: fewer values
  // to carry to each pixel and nearly nothing left to work out there.
  vec4 k = uColor * vColor;
  float clear = 1.0 - fog;
#if defined(SHADOWED)
  vMul = vec4(k.rgb * shade * clear + uFogSrgb * fog, k.a);
  vAdd = (k.rgb * (lit - shade) + uLightColor * shine) * clear;
#elif defined(TEXTURED)
  vMul = vec4(k.rgb * lit * clear, k.a);
  vAdd = uLightColor * shine * clear + uFogSrgb * fog;
#else
  vMul = vec4(k.rgb * lit * clear + uLightColor * shine * clear + uFogSrgb * fog, k.a);
  vAdd = vec3(0.0);
#endif
#else
  vShade = shade;
  vLit = lit;
  vShine = shine;
  vFog = fog;
#endif
#endif
}
)";

// Lighting is done in linear colour and written back as sRGB: material colours and textures are
// authored as sRGB. A half-Lambert wrap on the hemisphere keeps shaded sides readable on a phone.
const char* kFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
in vec3 vShadow;
#if defined(GOURAUD)
in vec4 vMul;
in vec3 vAdd;
#elif defined(VERTEX_LIT)
in vec3 vShade;
in vec3 vLit;
in float vShine;
in float vFog;
uniform vec3 uFogSrgb;
#endif
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uAlphaCut;
uniform float uSpecular;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uEye;
out vec4 fragColor;
vec3 toLinear(vec3 c) { return c * c * (c * 0.305306 + 0.682171) + c * 0.012523; }
vec3 toSrgb(vec3 c) {
  vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
  return clamp(0.585122 * s1 + 0.783140 * s2 - 0.368262 * s3, 0.0, 1.0);
}
float sunVisible() {
  vec3 p = vShadow;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // One filtered tap: the map's linear compare blends the four texels around it.
  return texture(uShadowMap, p);
}
)";

// GOURAUD closes main on its own, before the other variants begin. Its TEXTURED test comes before
// SHADOWED, which works because gouraud() does not set it for both. Only the per-pixel lit variant
// takes the colour through linear and back; unlit colours are written as they are, without fog.
const char* kFragmentMain = R"(
void main() {
#ifdef GOURAUD
#ifdef TEXTURED
  vec4 texel = texture(uTexture, vUv);
  float alpha = vMul.a * texel.a;
#else
  float alpha = vMul.a;
#endif
#ifdef CUTOUT
  if (alpha < uAlphaCut) discard;
#endif
#if defined(TEXTURED)
  fragColor = vec4(texel.rgb * vMul.rgb + vAdd, alpha);
#elif defined(SHADOWED)
  fragColor = vec4(vMul.rgb + sunVisible() * vAdd, alpha);
#else
  fragColor = vec4(vMul.rgb, alpha);
#endif
}
#else
#ifdef TEXTURED
  vec4 base = uColor * vColor * texture(uTexture, vUv);
#else
  vec4 base = uColor * vColor;
#endif
#ifdef CUTOUT
  if (base.a < uAlphaCut) discard;
#endif
#if !defined(LIT)
  fragColor = base;
#elif defined(VERTEX_LIT)
#ifdef SHADOWED
  float sun = sunVisible();
#else
  float sun = 1.0;
#endif
  vec3 c = base.rgb * mix(vShade, vLit, sun) + uLightColor * (vShine * sun);
  fragColor = vec4(mix(c, uFogSrgb, vFog), base.a);
#else
  float len = length(vNormal);
  // A mesh without normals reads zero here and is drawn unlit.
  if (len < 0.01) {
    fragColor = base;
    return;
  }
  vec3 n = vNormal / len;
  vec3 toEye = uEye - vWorld;
  float dist = length(toEye);
  vec3 v = toEye / max(dist, 1e-4);
  vec3 l = -uLightDirection;
#ifdef SHADOWED
  float sun = sunVisible();
#else
  float sun = 1.0;
#endif
  float ndl = max(dot(n, l), 0.0);
  float shine = sheen(n, l, v);
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
  vec3 albedo = toLinear(base.rgb);
  vec3 c = albedo * (ambient + uLightColor * ndl * sun) + uLightColor * shine * sun;
  float fog = 1.0 - exp(-max(dist - 25.0, 0.0) * uFogDensity);
  c = mix(c, uFogColor, fog);
  fragColor = vec4(toSrgb(c), base.a);
#endif
}
#endif
)";

// The sun's sheen towards the eye `v`, shared by both stages: x^32 by squaring, since a software
// rasterizer's pow is a log and an exp.
const char* kSheen = R"(
float sheen(vec3 n, vec3 l, vec3 v) {
  float s = max(dot(n, normalize(l + v)), 0.0);
  s *= s;
  s *= s;
  s *= s;
  s *= s;
  s *= s;
  return s * uSpecular * step(0.0, dot(n, l));
}
)";

// Has no colour output, as depth comes from the rasterizer. CUTOUT has to discard here too, or the
// holes of a cut-out surface would cast solid shadows.
const char* kDepthFragment = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform float uAlphaCut;
void main() {
#ifdef CUTOUT
  if ((uColor * texture(uTexture, vUv)).a < uAlphaCut) discard;
#endif
}
)";

// Vertex-lit variants but the textured and shadowed one take their whole light from the vertices.
std::string gouraud(unsigned features) {
  // A textured, shadowed pixel needs four terms: shade and lit - shade, which the texel
  // multiplies, and fog and sheen, which it does not. vMul and vAdd have room for two, so that
  // variant carries vShade, vLit, vShine and vFog instead.
  const bool both = (features & kTextured) && (features & kShadowed);
  return both ? "" : "#define GOURAUD\n";
}

// The fragment stage's switches. Bits 67 (lit, textured, vertex-lit) give LIT, TEXTURED,
// VERTEX_LIT and GOURAUD; adding shadows, 71, takes GOURAUD away again.
std::string defines(unsigned features) {
  std::string out;
  if (features & kLit) out += "#define LIT\n";
  if (features & kTextured) out += "#define TEXTURED\n";
  if (features & kShadowed) out += "#define SHADOWED\n";
  if (features & kCutout) out += "#define CUTOUT\n";
  if ((features & kLit) && (features & kVertexLit)) out += "#define VERTEX_LIT\n" + gouraud(features);
  return out;
}

}  // namespace

// Must pick VERTEX_LIT and GOURAUD by the same tests as defines(), or the two stages disagree on
// their varyings.
std::string litVertexShader(int maxBones, int maxSlots, unsigned features) {
  std::string kind;
  if (features & kSkinned) kind += "#define SKINNED\n";
  if ((features & kSkinned) && (features & kOneBone)) kind += "#define ONE_BONE\n";
  if ((features & kLit) && (features & kVertexLit)) {
    kind += "#define VERTEX_LIT\n" + gouraud(features);
    // Only the GOURAUD packing looks at these two, so they are left out elsewhere: bits 1 and 3
    // give the same vertex text.
    if (features & kTextured) kind += "#define TEXTURED\n";
    if (features & kShadowed) kind += "#define SHADOWED\n";
  }
  // Order matters: the array sizes before the uniforms that use them, then sheen after the
  // uSpecular it reads and before the main that calls it.
  return kind + "#define MAX_BONES " + std::to_string(maxBones) + "\n#define MAX_SLOTS " +
         std::to_string(maxSlots) + "\n" + kVertex +
         ((features & kLit) && (features & kVertexLit) ? kSheen : "") + kVertexMain;
}

std::string litFragmentShader(unsigned features) {
  return defines(features) + kFragment + ((features & kLit) ? kSheen : "") + kFragmentMain;
}

std::string depthFragmentShader(unsigned features) {
  // The mask drops the other bits, so variants that differ only in those share one text.
  return defines(features & kCutout) + kDepthFragment;
}

}  // namespace sh::gl
