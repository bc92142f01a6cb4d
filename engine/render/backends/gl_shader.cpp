/*
 * Builds a GL program from a vertex and a fragment shader body, logging the driver's message under
 * the caller's label and returning 0 if a stage or the link fails.
 */
#include "engine/render/backends/gl_shader.h"

#include <string>

#include "engine/core/log.h"

namespace sh::gl {
namespace {

// The bodies are the same GLSL on both: 3.30 core accepts the precision statements ES needs.
const char* versionLine() {
  return glIsDesktop() ? "#version 330 core\n" : "#version 300 es\n";
}

std::string infoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
          : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the closing null and is 0 without a log; a 12-character message reports 13,
  // and the loop below trims the null.
  std::string text(static_cast<size_t>(length > 1 ? length : 1), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, text.data())
          : glGetShaderInfoLog(object, length, nullptr, text.data());
  while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
  return text;
}

GLuint compile(GLenum stage, const char* body, const char* label) {
  const GLuint shader = glCreateShader(stage);
  // GLSL wants the version line first, so bodies must not carry their own; GL joins both
  // null-terminated strings.
  const char* parts[] = {versionLine(), body};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    Log::error(std::string("Shader ") + label + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " does not compile: " + infoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GLuint linkProgram(const char* vertexBody, const char* fragmentBody, const char* label) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexBody, label);
  // A failed vertex stage skips this one, so a zero fs covers both failures and only vs can need
  // freeing.
  const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentBody, label) : 0;
  if (!fs) {
    if (vs) glDeleteShader(vs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Still attached, the shaders are only marked for deletion and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    Log::error(std::string("Shader ") + label + " does not link: " + infoLog(program, true));
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace sh::gl
