// The preference loader on any file: it never crashes, a file it cannot use is kept aside byte for
// byte, a file it can use is left as it is, and what the store saves it loads back equal.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "tests/fuzz/fuzz_check.h"

using namespace sh;
namespace fs = std::filesystem;

namespace {

fs::path gDir;

std::vector<uint8_t> readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool isUtf8(const std::string& s) {
  try {
    (void)nlohmann::json(s).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::setStderr(false);
  char pattern[] = "/tmp/safehands-prefs-fuzz-XXXXXX";
  if (!::mkdtemp(pattern)) std::abort();
  gDir = pattern;
  std::atexit([] { fs::remove_all(gDir); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const auto& e : fs::directory_iterator(gDir)) fs::remove_all(e.path());
  const fs::path file = gDir / "prefs.json";
  const fs::path kept = gDir / "prefs.json.damaged";
  const std::vector<uint8_t> input(data, data + size);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  Preferences prefs(file.string());
  prefs.load();
  if (fs::exists(kept))
    FUZZ_CHECK(readAll(kept) == input);
  else
    FUZZ_CHECK(readAll(file) == input);

  // A key and a text value cut from the input itself, as a save would store them.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string key = bytes.substr(0, std::min<size_t>(size, 12));
  const std::string value = bytes.substr(key.size());
  if (!isUtf8(key) || !isUtf8(value)) return 0;
  const int number = static_cast<int>(std::hash<std::string>{}(bytes));
  prefs.setString(key, value);
  prefs.setInt(key + "#", number);
  FUZZ_CHECK(prefs.save());
  const bool keptBefore = fs::exists(kept);

  Preferences again(file.string());
  again.load();
  FUZZ_CHECK(fs::exists(kept) == keptBefore);  // what the store wrote is never damaged
  FUZZ_CHECK(again.getString(key, "<absent>") == value);
  FUZZ_CHECK(again.getInt(key + "#", ~number) == number);
  return 0;
}
