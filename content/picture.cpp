/*
 * Paints shapes into a float RGBA buffer and turns the result into a texture. Most shapes hand
 * cover() a bounding box and a signed distance function; cover() works out how much of each pixel
 * is inside, and blend() lays the colour over what is there. Fills and gradients go straight to
 * blend(), while arrows and dashes are made of simpler shapes. Later calls paint over earlier
 * ones, so the order of calls is the order of the layers.
 */
#include "content/picture.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace sh::content {
namespace {

// The shift picks the byte of 0xRRGGBBAA: 24 is red, 16 green, 8 blue and 0 alpha. For 0xFF800040
// a shift of 16 gives 128 / 255, about 0.5.
float channel(uint32_t colour, int shift) {
  return static_cast<float>((colour >> shift) & 0xFFu) / 255.0f;
}

// Clamping t to the segment measures points past an end from that end, which gives strokes their
// round caps. A segment of no length counts as a point instead of dividing by zero.
float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// Close to the signed distance to an ellipse's outline, in pixels, also for flat ellipses.
float ellipseDistance(glm::vec2 p, glm::vec2 radii) {
  // k0 is 1 on the outline, and dividing by k1 turns the excess into pixels. With radii (10, 5)
  // and p = (12, 0), k0 is 1.2 and k1 is 0.12, so the result is 2. At the very centre k1 is 0, and
  // the smaller radius stands for the depth.
  const float k0 = glm::length(p / radii);
  const float k1 = glm::length(p / (radii * radii));
  return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
}

// The sign tells on which side of `a` the vector `b` lies.
float cross2(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

Picture::Picture(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<size_t>(width * height * 4), 0.0f) {}

// Source-over for straight alpha. The division by outA undoes the weighting, so half-covered white
// on a clear pixel stays white with alpha 0.5 and does not turn grey. There is no bounds check
// here: callers keep x and y inside the picture.
void Picture::blend(int x, int y, uint32_t colour, float coverage) {
  const float a = channel(colour, 0) * coverage;
  if (a <= 0.0f) return;
  float* p = &rgba_[static_cast<size_t>((y * width_ + x) * 4)];
  const float outA = a + p[3] * (1.0f - a);
  for (int k = 0; k < 3; ++k) {
    const float src = channel(colour, 24 - 8 * k);
    p[k] = outA > 0.0f ? (src * a + p[k] * p[3] * (1.0f - a)) / outA : 0.0f;
  }
  p[3] = outA;
}

// `sd` is sampled at pixel centres, negative inside. A distance of -0.5 or less covers the pixel
// fully, 0 covers half of it, and 0.5 or more leaves it alone.
template <class Sd>
void Picture::cover(glm::vec2 min, glm::vec2 max, uint32_t colour, Sd sd) {
  // The box grows by a pixel so that the soft edge is not cut off, and is then clipped to the
  // picture. Shapes may therefore hang over the border, and one wholly outside leaves the loops
  // empty.
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x - 1.0f)));
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y - 1.0f)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(max.x + 1.0f)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(max.y + 1.0f)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Half a pixel of soft edge either side of the outline.
      const float coverage = std::clamp(0.5f - sd(glm::vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
      if (coverage > 0.0f) blend(x, y, colour, coverage);
    }
}

// Blends like any other shape: a translucent colour tints what is there, and one with zero alpha
// changes nothing.
Picture& Picture::fill(uint32_t colour) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) blend(x, y, colour, 1.0f);
  return *this;
}

Picture& Picture::verticalGradient(float y0, float y1, uint32_t top, uint32_t bottom) {
  const int from = std::max(0, static_cast<int>(y0)), to = std::min(height_, static_cast<int>(std::ceil(y1)));
  for (int y = from; y < to; ++y) {
    // Taken at the middle of the row: over rows 0 to 4, t runs 0.125, 0.375, 0.625, 0.875. Alpha
    // is mixed along with the colours.
    const float t = y1 > y0 ? std::clamp((y + 0.5f - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
    uint32_t c = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
      const float v = channel(top, shift) * (1.0f - t) + channel(bottom, shift) * t;
      c |= static_cast<uint32_t>(std::lround(v * 255.0f)) << shift;
    }
    for (int x = 0; x < width_; ++x) blend(x, y, c, 1.0f);
  }
  return *this;
}

Picture& Picture::box(glm::vec2 min, glm::vec2 max, uint32_t colour, float cornerRadius) {
  const glm::vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
  // Capped at half the shorter side, so a large radius gives a pill shape.
  const float r = std::min(cornerRadius, std::min(half.x, half.y));
  cover(min, max, colour, [=](glm::vec2 p) {
    // The distance to a box shrunk by r, less r, rounds the corners. For a 20 by 10 box with r =
    // 4, the sharp corner has q = (4, 4) and lies 5.66 - 4 = 1.66 pixels outside.
    const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
  });
  return *this;
}

Picture& Picture::disc(glm::vec2 centre, float radius, uint32_t colour) {
  cover(centre - radius, centre + radius, colour,
        [=](glm::vec2 p) { return glm::length(p - centre) - radius; });
  return *this;
}

Picture& Picture::ellipse(glm::vec2 centre, glm::vec2 radii, uint32_t colour) {
  cover(centre - radii, centre + radii, colour,
        [=](glm::vec2 p) { return ellipseDistance(p - centre, radii); });
  return *this;
}

// The band straddles the radius: radius 10 with thickness 4 covers 8 to 12.
Picture& Picture::ring(glm::vec2 centre, float radius, float thickness, uint32_t colour) {
  const float outer = radius + thickness * 0.5f;
  cover(centre - outer, centre + outer, colour,
        [=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f; });
  return *this;
}

Picture& Picture::ellipseRing(glm::vec2 centre, glm::vec2 radii, float thickness, uint32_t colour) {
  const glm::vec2 outer = radii + thickness * 0.5f;
  cover(centre - outer, centre + outer, colour,
        [=](glm::vec2 p) { return std::abs(ellipseDistance(p - centre, radii)) - thickness * 0.5f; });
  return *this;
}

Picture& Picture::line(glm::vec2 a, glm::vec2 b, float thickness, uint32_t colour) {
  const float r = thickness * 0.5f;
  cover(glm::min(a, b) - r, glm::max(a, b) + r, colour,
        [=](glm::vec2 p) { return segmentDistance(p, a, b) - r; });
  return *this;
}

Picture& Picture::polyline(const std::vector<glm::vec2>& points, float thickness, uint32_t colour,
                           float dash) {
  if (points.size() < 2) return *this;
  if (dash <= 0.0f) {
    // One shape for the whole stroke, so that joints are not covered twice.
    const float r = thickness * 0.5f;
    glm::vec2 lo = points.front(), hi = points.front();
    for (glm::vec2 p : points) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // Capturing the points by reference is enough, as cover() is done with the function before it
    // returns.
    cover(lo - r, hi + r, colour, [&points, r](glm::vec2 p) {
      float d = 1e9f;
      for (size_t i = 1; i < points.size(); ++i)
        d = std::min(d, segmentDistance(p, points[i - 1], points[i]));
      return d - r;
    });
    return *this;
  }
  // Dashes follow the path's length across its corners.
  float along = 0.0f;
  for (size_t i = 1; i < points.size(); ++i) {
    const glm::vec2 a = points[i - 1], b = points[i];
    const float len = glm::length(b - a);
    for (float s = 0.0f; s < len;) {
      // Position within one dash and gap, counted from the start of the path. With dash 10 and a
      // first segment of 25, strokes cover 0 to 10 and 20 to 25; the next segment starts at phase
      // 5 and draws the remaining 5.
      const float phase = std::fmod(along + s, 2.0f * dash);
      const float step = std::min(len - s, phase < dash ? dash - phase : 2.0f * dash - phase);
      if (phase < dash) line(a + (b - a) * (s / len), a + (b - a) * ((s + step) / len), thickness, colour);
      // The least step keeps the loop moving when rounding leaves almost nothing up to the next
      // change.
      s += std::max(step, 0.01f);
    }
    along += len;
  }
  return *this;
}

Picture& Picture::triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, uint32_t colour) {
  // Makes the edge distances positive outside whichever way round the corners are given.
  const float winding = cross2(b - a, c - a) < 0.0f ? -1.0f : 1.0f;
  cover(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), colour, [=](glm::vec2 p) {
    float d = -1e9f;
    const glm::vec2 v[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
      const glm::vec2 e = v[(i + 1) % 3] - v[i];
      // Distance to each edge's line, positive outside: the largest of them is the box's edge.
      d = std::max(d, -winding * cross2(e, p - v[i]) / glm::length(e));
    }
    return d;
  });
  return *this;
}

Picture& Picture::arrow(glm::vec2 from, glm::vec2 to, float thickness, float head, uint32_t colour) {
  const glm::vec2 dir = glm::normalize(to - from), side(-dir.y, dir.x);
  // The shaft stops at the base of the head, 13 pixels short of the tip for a head of 10, so that
  // its round end does not blunt the point. `from` and `to` must differ, or there is no direction
  // to normalise.
  const glm::vec2 base = to - dir * head * 1.3f;
  line(from, base, thickness, colour);
  triangle(to, base + side * head, base - side * head, colour);
  return *this;
}

std::shared_ptr<Texture> Picture::texture(const std::string& name) const {
  auto t = std::make_shared<Texture>();
  t->name = name;
  t->width = width_;
  t->height = height_;
  t->rgba.resize(rgba_.size());
  for (size_t i = 0; i < rgba_.size(); ++i)
    t->rgba[i] = static_cast<uint8_t>(std::lround(std::clamp(rgba_[i], 0.0f, 1.0f) * 255.0f));
  // Clear pixels next to a shape take its colour, so that filtering a scaled picture does not
  // draw a dark seam around every shape.
  const std::vector<uint8_t> painted = t->rgba;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      uint8_t* p = &t->rgba[static_cast<size_t>((y * width_ + x) * 4)];
      // Only the colour of clear pixels is changed. Their alpha stays 0, so they do not count as
      // neighbours themselves and the colour spreads by just one pixel.
      if (p[3] != 0) continue;
      int sum[3] = {0, 0, 0}, n = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
          const uint8_t* q = &painted[static_cast<size_t>((ny * width_ + nx) * 4)];
          if (q[3] == 0) continue;
          for (int k = 0; k < 3; ++k) sum[k] += q[k];
          ++n;
        }
      if (n > 0)
        for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(sum[k] / n);
    }
  return t;
}

}  // namespace sh::content
