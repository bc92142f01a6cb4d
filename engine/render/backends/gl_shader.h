#pragma once
#include "engine/platform/gl_api.h"

namespace sh::gl {

/// Compiles and links a program from GLSL bodies written for ES 3.0; the version line (and, on
/// desktop GL, its core equivalent) is put in front. 0 with the driver's log logged on failure.
GLuint linkProgram(const char* vertexBody, const char* fragmentBody, const char* label);

}  // namespace sh::gl
