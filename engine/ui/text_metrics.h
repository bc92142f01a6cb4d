#pragma once
#include <glm/vec2.hpp>
#include <string>

namespace sh::ui {

/// The size in canvas units `text` takes at `fontSize` when broken at spaces to fit `wrapWidth`,
/// as the painter breaks it. Without the font it is an estimate, so layouts still come out whole.
glm::vec2 measureText(const std::string& text, int fontSize, float wrapWidth);

}  // namespace sh::ui
