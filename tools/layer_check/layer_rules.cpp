/*
 * Checks the includes of a source tree against a table of which top folder may include which.
 * checkTree finds the source files, picks out their include lines and passes each to checkInclude,
 * which returns a reason when the include is not allowed; describe turns the resulting violation
 * into a line of text. checkInclude judges library headers first, then resolves a quoted path and
 * compares layers. It works on path strings alone, and only checkTree touches the disk.
 */
#include "layer_rules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace sh::layers {
namespace {

namespace fs = std::filesystem;

struct Layer {
  std::string_view name;
  std::vector<std::string_view> mayInclude;  // itself first
};

// Neither game nor content lists the other, so only scenes and app can bring the two together. The
// order within a list is also the order in which the refusal message names the layers.
const std::array<Layer, 6> kLayers{{
    {"engine", {"engine"}},
    {"services", {"services", "engine"}},
    {"game", {"game", "services", "engine"}},
    {"content", {"content", "engine"}},
    {"scenes", {"scenes", "game", "content", "services", "engine"}},
    {"app", {"app", "scenes", "game", "content", "services", "engine"}},
}};

// Folders that are not layers but are checked for outside library headers: tests mirror the tree,
// so tests/engine/platform may do what engine/platform does.
constexpr std::array<std::string_view, 2> kOtherFolders{"tests", "bench"};

// These are compared with the start of the header path, so "SDL" covers SDL.h, SDL2/SDL.h and
// SDL_mixer.h alike.
constexpr std::array<std::string_view, 12> kBackendPrefixes{"SDL",
                                                            "epoxy/",
                                                            "GL/",
                                                            "GLES",
                                                            "EGL/",
                                                            "KHR/",
                                                            "bullet/",
                                                            "BulletCollision/",
                                                            "BulletDynamics/",
                                                            "LinearMath/",
                                                            "BulletSoftBody/",
                                                            "Bullet3"};

// The pointer refers to an entry of the constant table and stays valid while the program runs.
// Folders such as tests and bench give nullptr.
const Layer* findLayer(std::string_view name) {
  for (const Layer& l : kLayers)
    if (l.name == name) return &l;
  return nullptr;
}

// Without a slash, find returns npos and substr yields the whole path, so a bare file name is its
// own first component.
std::string_view firstComponent(std::string_view path) {
  return path.substr(0, path.find('/'));
}

std::string_view withoutTestsPrefix(std::string_view file) {
  constexpr std::string_view tests = "tests/";
  return file.starts_with(tests) ? file.substr(tests.size()) : file;
}

// engine/platform/... and engine/<module>/backends/...
bool mayUseBackendLibraries(std::string_view file) {
  // With the prefix gone, tests/engine/platform/window_test.cpp is judged as
  // engine/platform/window_test.cpp. Files under bench keep their prefix and are refused below.
  file = withoutTestsPrefix(file);
  if (file.starts_with("engine/platform/")) return true;
  if (!file.starts_with("engine/")) return false;
  std::string_view rest = file.substr(std::string_view("engine/").size());
  const size_t slash = rest.find('/');
  // Exactly one module folder may stand before backends: engine/render/backends/gl_shader.h leaves
  // "render/backends/gl_shader.h", and the part after its first slash starts with "backends/".
  return slash != std::string_view::npos && rest.substr(slash + 1).starts_with("backends/");
}

// Where a quoted include points, relative to the root: full paths from a layer root as they are,
// anything else from the including file's folder.
std::string resolve(std::string_view file, std::string_view header) {
  if (findLayer(firstComponent(header))) return std::string(header);
  // From engine/core/world.cpp, "../../game/match/ball.h" becomes "game/match/ball.h", so a
  // relative path cannot hide an upward include. A path that climbs above the root keeps a leading
  // "..", which checkInclude looks for.
  fs::path p = (fs::path(std::string(file)).parent_path() / std::string(header)).lexically_normal();
  return p.generic_string();
}

bool isSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".inc";
}

}  // namespace

std::optional<std::string> layerOf(std::string_view path) {
  if (const Layer* l = findLayer(firstComponent(path))) return std::string(l->name);
  return std::nullopt;
}

bool isBackendLibraryHeader(std::string_view header) {
  // Bullet's own headers have a capital after "bt", as in btBulletDynamicsCommon.h; a name such as
  // "btree.h" does not match. The size test comes first because header[2] is read next.
  if (header.starts_with("bt") && header.size() > 2 && header[2] >= 'A' && header[2] <= 'Z') return true;
  return std::any_of(kBackendPrefixes.begin(), kBackendPrefixes.end(),
                     [&](std::string_view p) { return header.starts_with(p); });
}

std::optional<std::string> checkInclude(std::string_view file, std::string_view header, bool angled) {
  // This must come before the two early returns below, because library headers are often angled
  // and files in tests and bench have no layer.
  if (isBackendLibraryHeader(header) && !mayUseBackendLibraries(file))
    return "only engine/platform and the engine's backends may include SDL, GL or Bullet headers";
  if (angled) return std::nullopt;
  const Layer* from = findLayer(firstComponent(file));
  // Files in tests and bench may include from any layer, so for them only the library rule above
  // counts.
  if (!from) return std::nullopt;
  const std::string target = resolve(file, header);
  const std::optional<std::string> to = layerOf(target);
  if (!to) {
    // From game/match/ball.cpp, "../../tests/support/vec_expect.h" resolves to
    // "tests/support/vec_expect.h", which is refused here although it has no layer.
    if (target.starts_with("..") || target.starts_with("tests/") || target.starts_with("bench/"))
      return "includes a file outside the layers";
    return std::nullopt;
  }
  if (std::find(from->mayInclude.begin(), from->mayInclude.end(), *to) != from->mayInclude.end())
    return std::nullopt;
  std::string reason = std::string(from->name) + " may include only";
  // For game this gives "game may include only game, services and engine". The test for i == 0
  // comes first so that a list of one, as for engine, gets no "and".
  for (size_t i = 0; i < from->mayInclude.size(); ++i)
    reason += (i == 0                             ? " "
               : i + 1 == from->mayInclude.size() ? " and "
                                                  : ", ") +
              std::string(from->mayInclude[i]);
  return reason;
}

std::vector<Violation> checkTree(const fs::path& root) {
  std::vector<fs::path> folders;
  for (const Layer& l : kLayers)
    if (fs::is_directory(root / l.name)) folders.push_back(root / l.name);
  // Checked before tests and bench are added, so those two alone do not pass for a source tree.
  // Without the exception, a wrong root would look like one with no violations.
  if (folders.empty()) throw std::runtime_error("no layer folders under " + root.string());
  for (std::string_view other : kOtherFolders)
    if (fs::is_directory(root / other)) folders.push_back(root / other);

  std::vector<std::string> files;
  for (const fs::path& folder : folders)
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file() && isSource(entry.path()))
        files.push_back(fs::relative(entry.path(), root).generic_string());
  // Directory iteration has no fixed order; sorting makes the reports come out the same on each
  // run.
  std::sort(files.begin(), files.end());

  // Group 1 is the opening delimiter and group 2 the path. Only blanks may precede the '#', so an
  // include behind "//" is not matched.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Violation> out;
  for (const std::string& file : files) {
    std::ifstream in(root / file);
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
      // Counted before lines without an include are skipped, so the number is the 1-based line in
      // the file.
      ++lineNo;
      std::smatch m;
      if (!std::regex_search(text, m, kInclude)) continue;
      const bool angled = m[1] == "<";
      const std::string header = m[2];
      if (std::optional<std::string> why = checkInclude(file, header, angled)) {
        const std::string written = angled ? "<" + header + ">" : "\"" + header + "\"";
        out.push_back({file, lineNo, written, *why});
      }
    }
  }
  return out;
}

// Gives, for example, "game/match/ball.cpp:1: #include <SDL.h>: " and then the reason. The
// checker's tests search for this form, so a change here must be made there too.
std::string describe(const Violation& v) {
  return v.file + ":" + std::to_string(v.line) + ": #include " + v.include + ": " + v.reason;
}

}  // namespace sh::layers
