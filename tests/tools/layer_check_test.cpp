/*
 * Tests the include rules at two levels. The first test calls checkInclude with made-up file and
 * header names, which need not exist. The others run the built checker as a separate process on a
 * folder, and look at its exit code and what it writes to stderr: 0 for a tree that keeps the
 * rules, 1 for violations and 2 for a folder without layers.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "layer_rules.h"
#include "tests/support/world_fixture.h"

namespace sh::layers {
namespace {

// Each row is one include and whether it may stand. checkInclude returns a reason when it refuses,
// so an allowed include is one without a value.
TEST(LayerRulesTest, IncludesPointOnlyDownTheLayers) {
  struct Case {
    const char* file;
    const char* header;
    bool angled;
    bool allowed;
  };
  const Case cases[] = {
      {"engine/core/world.cpp", "engine/ui/canvas.h", false, true},
      {"engine/core/world.cpp", "game/match/ball.h", false, false},
      {"engine/core/world.cpp", "services/ads/ad_request.h", false, false},
      {"services/ads/ad_units.cpp", "engine/core/world.h", false, true},
      {"services/ads/ad_units.cpp", "game/ads/init.h", false, false},
      {"game/match/ball.cpp", "services/ads/ad_units.h", false, true},
      {"game/match/ball.cpp", "content/pitch_layout.h", false, false},
      {"game/match/ball.cpp", "scenes/scene_builders.h", false, false},
      {"content/flags.cpp", "game/game_state/team_table.h", false, false},
      {"content/flags.cpp", "engine/render/mesh.h", false, true},
      {"scenes/action_scene.cpp", "content/pitch_layout.h", false, true},
      {"scenes/action_scene.cpp", "app/game_app.h", false, false},
      {"app/main.cpp", "scenes/scene_list.h", false, true},
      // Relative paths count from the including file's folder.
      {"game/appearance/my_color_table.cpp", "color_names_table.inc", false, true},
      {"engine/core/world.cpp", "../../game/match/ball.h", false, false},
      {"game/match/ball.cpp", "../../tests/support/vec_expect.h", false, false},
      // Outside libraries: only the platform layer and the backends.
      {"engine/platform/sdl_window.cpp", "SDL.h", true, true},
      {"engine/render/backends/gl_shader.h", "epoxy/gl.h", true, true},
      {"engine/physics/backends/bullet_world.h", "btBulletDynamicsCommon.h", true, true},
      {"engine/render/mesh.h", "epoxy/gl.h", true, false},
      {"engine/physics/rigidbody.cpp", "btBulletDynamicsCommon.h", true, false},
      {"game/match/ball.cpp", "SDL2/SDL.h", true, false},
      {"app/game_app.cpp", "SDL_mixer.h", true, false},
      {"scenes/start_scene.cpp", "GLES3/gl3.h", true, false},
      {"tests/engine/platform/window_test.cpp", "SDL.h", true, true},
      {"tests/game/match/ball_test.cpp", "SDL.h", true, false},
      {"bench/engine_bench.cpp", "epoxy/gl.h", true, false},
      {"game/match/ball.cpp", "glm/vec3.hpp", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " -> " + c.header);
    EXPECT_EQ(!checkInclude(c.file, c.header, c.angled).has_value(), c.allowed);
  }
}

// Builds small source trees in a scratch folder that is new for each test, and runs the checker
// program on them.
class LayerCheckProgramTest : public ::testing::Test {
 protected:
  void write(const std::string& path, const std::string& text) {
    const std::filesystem::path p = std::filesystem::path(dir.path()) / path;
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the checker starts.
    std::ofstream(p) << text;
  }
  /// Runs the checker on `root`; its exit code, with what it wrote in `output`.
  int run(const std::string& root, std::string& output) {
    // This file lies in the folder being scanned, but outside the layer folders, so the checker
    // does not read it as source.
    const std::string out = dir.file("checker.out");
    // Only stderr is captured. The single quotes keep a root with spaces together as one shell
    // argument.
    const int status =
        std::system((std::string(SH_LAYER_CHECK) + " '" + root + "' 2> '" + out + "'").c_str());
    std::ifstream in(out);
    output.assign(std::istreambuf_iterator<char>(in), {});
    // A process ended by a signal has no exit code; -1 keeps that apart from the codes the tests
    // expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  test::TempDir dir;
};

// The tree passes before the upward include is added, so the later failure can come only from the
// planted file.
TEST_F(LayerCheckProgramTest, FailsOnAPlantedUpwardIncludeAndNamesIt) {
  write("engine/core/world.h", "#pragma once\n#include <vector>\n");
  write("game/match/ball.h", "#pragma once\n#include \"engine/core/world.h\"\n");
  std::string output;
  ASSERT_EQ(run(dir.path(), output), 0) << output;

  // The include is on the third line with blanks around its '#', which tests both the line count
  // and the tolerance for spacing.
  write("engine/core/world.cpp",
        "#include \"engine/core/world.h\"\n// why\n  #  include \"game/match/ball.h\"\n");
  EXPECT_EQ(run(dir.path(), output), 1);
  EXPECT_NE(
      output.find("engine/core/world.cpp:3: #include \"game/match/ball.h\": engine may include only engine"),
      std::string::npos)
      << output;
}

// Both files include a library header, but only the one under game may be reported; the one in the
// backends folder must not appear in the output.
TEST_F(LayerCheckProgramTest, FailsOnALibraryHeaderOutsideTheBackends) {
  write("engine/render/backends/gl_shader.cpp", "#include <epoxy/gl.h>\n");
  write("game/match/ball.cpp", "#include <SDL.h>\n");
  std::string output;
  EXPECT_EQ(run(dir.path(), output), 1);
  EXPECT_NE(output.find("game/match/ball.cpp:1: #include <SDL.h>"), std::string::npos) << output;
  EXPECT_EQ(output.find("gl_shader"), std::string::npos) << output;
}

// The scratch folder is empty, so a mistyped root is told apart from a tree that passes.
TEST_F(LayerCheckProgramTest, RefusesATreeWithoutLayers) {
  std::string output;
  EXPECT_EQ(run(dir.path(), output), 2);
}

// Runs on SH_SOURCE_DIR instead of a scratch tree, so an include there that breaks the rules fails
// this test, and the output names it.
TEST_F(LayerCheckProgramTest, TheSourceTreeKeepsTheRules) {
  std::string output;
  EXPECT_EQ(run(SH_SOURCE_DIR, output), 0) << output;
}

}  // namespace
}  // namespace sh::layers
