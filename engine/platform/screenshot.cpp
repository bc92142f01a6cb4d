#include "engine/platform/screenshot.h"

#include <cstdint>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
// Static: no clash with a copy of the writer that another library may carry.
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"

namespace sh {
namespace {

void append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool writeScreenshotPng(const Texture& image, const std::string& path) {
  const size_t expected = image.width > 0 && image.height > 0
                              ? static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4
                              : 0;
  if (expected == 0 || image.rgba.size() != expected) {
    Log::error("Screenshot not written to " + path + ": no image (" + std::to_string(image.width) + "x" +
               std::to_string(image.height) + ", " + std::to_string(image.rgba.size()) + " bytes)");
    return false;
  }
  // Encoded in memory and written through the checked file path: stb's own file writer ignores a
  // short write. Rows from the top are what PNG stores, so there is nothing to flip.
  std::vector<uint8_t> png;
  if (!stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.rgba.data(),
                              image.width * 4)) {
    Log::error("Screenshot not written to " + path + ": PNG encoding failed");
    return false;
  }
  std::string why;
  if (!writeFileAtomic(path, png, &why)) {
    Log::error("Screenshot not written to " + path + ": " + why);
    return false;
  }
  Log::info("Screenshot written to " + path);
  return true;
}

}  // namespace sh
