#pragma once
#include <string>

#include "engine/core/assets.h"

namespace sh {

/// Writes `image` (RGBA8, rows from the top) to `path` as a PNG; logs an error and returns false when
/// the image is empty or malformed or the file cannot be written.
bool writeScreenshotPng(const Texture& image, const std::string& path);

}  // namespace sh
