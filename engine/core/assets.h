#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sh {

// An RGBA8 image, rows from the top.
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// A texture (or part of one) drawn by UI images and sprite renderers.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
};

}  // namespace sh

namespace sh {

// A text file shipped with the game, such as the team table.
struct TextAsset {
  std::string name;
  std::string text;
};

}  // namespace sh
