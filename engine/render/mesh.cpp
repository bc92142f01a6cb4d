/*
 * Builds the primitive shapes and derives a mesh's bounds and normals from its own arrays. Each
 * factory hands a key and a generator to copyOfShape, which runs the generator the first time a
 * key is seen and copies the stored result after that. Round shapes describe a bottom-to-top
 * profile that addLathe sweeps about y, while flat ones lay down corners and join them with
 * addQuad. The helpers append to the mesh they are given, so one mesh can be put together from
 * several calls before finish closes it. Shapes are centred on the origin and wound clockwise as
 * seen from the front.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace sh {

namespace {

// Has to come after the last vertex is added, since the bounds are computed here from the vertices
// present.
std::shared_ptr<Mesh> finish(std::shared_ptr<Mesh> m, const char* name) {
  m->name = name;
  m->recalculateBounds();
  m->markChanged();
  return m;
}

// Two triangles over the corners a b c d, given clockwise as seen from the front.
void addQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Both triangles share the diagonal a-c and keep the winding of the corners.
  m.triangles.insert(m.triangles.end(), {a, b, c, a, c, d});
}

// A surface of revolution about y: one ring of vertices per profile point (radius, height, normal).
struct ProfilePoint {
  // Exactly 0 marks a pole; addLathe compares without a tolerance.
  float radius;
  float y;
  glm::vec2 normal;  // (outwards, up)
  float v;
};

void addLathe(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
  const uint32_t base = static_cast<uint32_t>(m.vertices.size());
  // One vertex more than there are segments: the last lies where the first does but carries u = 1
  // instead of 0, so the texture does not run backwards across the closing segment.
  const uint32_t ring = static_cast<uint32_t>(segments + 1);
  for (const ProfilePoint& p : profile) {
    for (int s = 0; s <= segments; ++s) {
      float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
      m.vertices.push_back(dir * p.radius + glm::vec3(0.0f, p.y, 0.0f));
      m.normals.push_back(glm::normalize(dir * p.normal.x + glm::vec3(0.0f, p.normal.y, 0.0f)));
      m.uvs.emplace_back(static_cast<float>(s) / static_cast<float>(segments), p.v);
    }
  }
  // The profile runs bottom to top and the angle turns from +x towards +z: lo, hi, hi + 1, lo + 1
  // winds with its normal outwards.
  for (uint32_t r = 0; r + 1 < profile.size(); ++r)
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      // With 4 segments a ring holds 5 vertices, so r = 1, s = 2 gives lo = base + 7 and hi = base
      // + 12, the same angle one ring up.
      uint32_t lo = base + r * ring + s, hi = lo + ring;
      if (profile[r].radius == 0.0f)  // pole: one triangle is enough
        m.triangles.insert(m.triangles.end(), {lo, hi, hi + 1});
      else if (profile[r + 1].radius == 0.0f)
        m.triangles.insert(m.triangles.end(), {lo, hi, lo + 1});
      else
        addQuad(m, lo, hi, hi + 1, lo + 1);
    }
}

// A flat disc at height y facing up (+1) or down (-1).
void addDisc(Mesh& m, float radius, float y, float facing, int segments) {
  // The rim gets vertices of its own even where a lathe ends on the same circle, because its
  // normals point along y and sharing them would round off the edge.
  const uint32_t centre = static_cast<uint32_t>(m.vertices.size());
  m.vertices.emplace_back(0.0f, y, 0.0f);
  m.normals.emplace_back(0.0f, facing, 0.0f);
  m.uvs.emplace_back(0.5f, 0.5f);
  for (int s = 0; s <= segments; ++s) {
    float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    m.vertices.emplace_back(std::cos(a) * radius, y, std::sin(a) * radius);
    m.normals.emplace_back(0.0f, facing, 0.0f);
    m.uvs.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
  }
  for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
    uint32_t a = centre + 1 + s, b = a + 1;
    if (facing > 0)
      m.triangles.insert(m.triangles.end(), {centre, b, a});
    else
      m.triangles.insert(m.triangles.end(), {centre, a, b});
  }
}

// Each shape is generated once per set of parameters and then copied, which is much cheaper than
// generating it again (scenes are rebuilt often). Every caller still gets a mesh of its own to change.
enum class Shape { Box, Sphere, Cylinder, Capsule, Plane, Quad };
struct ShapeKey {
  Shape shape;
  // The parameters as the caller passed them, compared bit by bit; a shape with fewer than three
  // fills the rest with 0 so that equal requests match.
  float p[3];
  bool operator==(const ShapeKey& o) const { return shape == o.shape && std::memcmp(p, o.p, sizeof p) == 0; }
};

template <class Make>
std::shared_ptr<Mesh> copyOfShape(ShapeKey key, Make make) {
  // Each generator lambda has its own type, so each factory gets its own list. Entries are never
  // dropped: a shape requested with ever-changing sizes adds one for each.
  static std::vector<std::pair<ShapeKey, std::unique_ptr<const Mesh>>> made;
  for (const auto& [k, mesh] : made)
    if (k == key) return std::make_shared<Mesh>(*mesh);
  std::shared_ptr<Mesh> fresh = make();
  // The list keeps a separate copy, as the caller is free to change the mesh returned here.
  made.emplace_back(key, std::make_unique<const Mesh>(*fresh));
  return fresh;
}

}  // namespace

SubMesh Mesh::subMesh(int index) const {
  // A mesh without sub-meshes counts as one range over all its indices, whatever the index asked
  // for. Otherwise the index is clamped: with 3 sub-meshes, 7 gives the last and -1 the first.
  if (subMeshes.empty()) return {0, static_cast<int>(triangles.size())};
  return subMeshes[static_cast<size_t>(std::clamp(index, 0, subMeshCount() - 1))];
}

void Mesh::recalculateBounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  // Starting from a vertex rather than from zero keeps the origin out of the box when the mesh
  // lies away from it.
  glm::vec3 lo = vertices.front(), hi = vertices.front();
  for (const glm::vec3& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds = Bounds::fromMinMax(lo, hi);
}

void Mesh::recalculateNormals() {
  normals.assign(vertices.size(), glm::vec3(0.0f));
  // Lines span no surface: their normals stay zero, which draws them unlit.
  for (size_t i = 0; topology == Topology::Triangles && i + 2 < triangles.size(); i += 3) {
    uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    // One index out of range drops the whole triangle.
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // Left unnormalized: its length is twice the triangle's area, so larger triangles pull a
    // shared vertex's normal harder. Clockwise corners (0,0,0), (0,1,0), (1,1,0) give (0,0,-1),
    // towards the viewer.
    glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (glm::vec3& n : normals) {
    float len = glm::length(n);
    n = len > 0.0f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
  }
}

std::shared_ptr<Mesh> Mesh::box(const glm::vec3& size) {
  return copyOfShape({Shape::Box, {size.x, size.y, size.z}}, [&] {
    auto m = std::make_shared<Mesh>();
    const glm::vec3 h = size * 0.5f;
    // Each face: its normal and two axes (right, up) as seen from outside, so corners go
    // bottom-left, top-left, top-right, bottom-right: clockwise from the front.
    const glm::vec3 faces[6][3] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const auto& f : faces) {
      const glm::vec3 n = f[0], r = f[1], u = f[2];
      const uint32_t base = static_cast<uint32_t>(m->vertices.size());
      const glm::vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
      for (const glm::vec2& c : corners) {
        // n, r and u lie along three different axes, so the sum is ±1 in every component. For size
        // (2, 4, 6), the -z face's corner (-1, 1) gives (-1, 1, -1) * (1, 2, 3) = (-1, 2, -3).
        m->vertices.push_back((n + r * c.x + u * c.y) * h);
        m->normals.push_back(n);
        m->uvs.emplace_back(c.x * 0.5f + 0.5f, c.y * 0.5f + 0.5f);
      }
      addQuad(*m, base, base + 1, base + 2, base + 3);
    }
    return finish(m, "Box");
  });
}

std::shared_ptr<Mesh> Mesh::sphere(float radius, int segments, int rings) {
  return copyOfShape({Shape::Sphere, {radius, static_cast<float>(segments), static_cast<float>(rings)}}, [&] {
    // Clamped only while generating, after the key was made: (1, 2, 1) and (1, 3, 2) are stored as
    // two entries with the same geometry.
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    auto m = std::make_shared<Mesh>();
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r) {
      float a = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
      // The cosine of a rounded half pi is not quite 0, and addLathe would then miss the pole and
      // add slivers.
      float c = r == 0 || r == rings ? 0.0f : std::cos(a);
      profile.push_back({radius * c,
                         radius * std::sin(a),
                         {c, std::sin(a)},
                         static_cast<float>(r) / static_cast<float>(rings)});
    }
    addLathe(*m, profile, segments);
    return finish(m, "Sphere");
  });
}

std::shared_ptr<Mesh> Mesh::cylinder(float radius, float height, int segments) {
  return copyOfShape({Shape::Cylinder, {radius, height, static_cast<float>(segments)}}, [&] {
    segments = std::max(segments, 3);
    auto m = std::make_shared<Mesh>();
    const float h = height * 0.5f;
    // Two profile points with level normals make the side wall.
    addLathe(*m, {{radius, -h, {1, 0}, 0.0f}, {radius, h, {1, 0}, 1.0f}}, segments);
    addDisc(*m, radius, h, 1.0f, segments);
    addDisc(*m, radius, -h, -1.0f, segments);
    return finish(m, "Cylinder");
  });
}

std::shared_ptr<Mesh> Mesh::capsule(float radius, float height, int segments) {
  return copyOfShape({Shape::Capsule, {radius, height, static_cast<float>(segments)}}, [&] {
    segments = std::max(segments, 3);
    auto m = std::make_shared<Mesh>();
    // Half the length of the straight part. Radius 0.5 and height 2 give 0.5; a height below twice
    // the radius gives 0, which leaves a sphere taller than asked.
    const float body = std::max(height * 0.5f - radius, 0.0f);
    const int capRings = std::max(segments / 4, 2);
    std::vector<ProfilePoint> profile;
    // Follows height rather than ring number, so the texture is not squeezed on the caps: with
    // body and radius 0.5, y = 0.5 maps to 0.75.
    auto v = [&](float y) { return (y + body + radius) / (2.0f * (body + radius)); };
    for (int r = 0; r <= capRings; ++r) {  // bottom cap, pole to equator
      float a = -glm::half_pi<float>() + glm::half_pi<float>() * static_cast<float>(r) / capRings;
      float c = r == 0 ? 0.0f : std::cos(a);
      float y = -body + radius * std::sin(a);
      profile.push_back({radius * c, y, {c, std::sin(a)}, v(y)});
    }
    // The equator is added a second time, higher by twice body; the band between the two equators
    // is the straight wall.
    for (int r = 0; r <= capRings; ++r) {  // top cap, equator to pole
      float a = glm::half_pi<float>() * static_cast<float>(r) / capRings;
      float c = r == capRings ? 0.0f : std::cos(a);
      float y = body + radius * std::sin(a);
      profile.push_back({radius * c, y, {c, std::sin(a)}, v(y)});
    }
    addLathe(*m, profile, segments);
    return finish(m, "Capsule");
  });
}

std::shared_ptr<Mesh> Mesh::plane(float width, float depth, int subdivisions) {
  return copyOfShape({Shape::Plane, {width, depth, static_cast<float>(subdivisions)}}, [&] {
    subdivisions = std::max(subdivisions, 1);
    auto m = std::make_shared<Mesh>();
    const uint32_t n = static_cast<uint32_t>(subdivisions);
    for (uint32_t iz = 0; iz <= n; ++iz)
      for (uint32_t ix = 0; ix <= n; ++ix) {
        float u = static_cast<float>(ix) / static_cast<float>(n),
              v = static_cast<float>(iz) / static_cast<float>(n);
        m->vertices.emplace_back((u - 0.5f) * width, 0.0f, (v - 0.5f) * depth);
        m->normals.emplace_back(0.0f, 1.0f, 0.0f);
        m->uvs.emplace_back(u, v);
      }
    // Seen from above (+y) with +z up the page, x to the right: near-left, far-left, far-right,
    // near-right is clockwise.
    for (uint32_t iz = 0; iz < n; ++iz)
      for (uint32_t ix = 0; ix < n; ++ix) {
        // The next row starts n + 1 vertices on: for n = 2, the cell at ix = 1, iz = 1 has a = 4
        // and corners 4, 7, 8, 5.
        uint32_t a = iz * (n + 1) + ix;
        addQuad(*m, a, a + n + 1, a + n + 2, a + 1);
      }
    return finish(m, "Plane");
  });
}

std::shared_ptr<Mesh> Mesh::quad(float width, float height) {
  return copyOfShape({Shape::Quad, {width, height, 0.0f}}, [&] {
    auto m = std::make_shared<Mesh>();
    const float w = width * 0.5f, h = height * 0.5f;
    m->vertices = {{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}};
    // Faces -z, so a camera looking along +z sees its front.
    m->normals.assign(4, glm::vec3(0.0f, 0.0f, -1.0f));
    m->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    addQuad(*m, 0, 1, 2, 3);
    return finish(m, "Quad");
  });
}

}  // namespace sh
