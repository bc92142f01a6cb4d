/*
 * Looks up colours by name, and names by colour, over one list fixed at compile time. The first
 * call turns the byte entries into a shared table: two parallel lists in entry order and a map
 * keyed by name. Queries by name are trimmed and lower-cased before they reach the map, while the
 * reverse search walks the lists.
 */
#include "game/appearance/my_color_table.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sh {
namespace {

struct Entry {
  std::string_view name;
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

constexpr Entry kEntries[] = {
#include "game/appearance/color_names_table.inc"
};
static_assert(std::size(kEntries) == 943);

struct Table {
  std::vector<std::string> names;
  std::vector<glm::vec4> colors;
  std::unordered_map<std::string, glm::vec4> byName;
};

const Table& table() {
  // Built once, on the first call, and never changed afterwards, so references into it stay valid
  // between calls.
  static const Table t = [] {
    Table built;
    built.names.reserve(std::size(kEntries));
    built.colors.reserve(std::size(kEntries));
    for (const Entry& e : kEntries) {
      const glm::vec4 c(e.red / 255.0f, e.green / 255.0f, e.blue / 255.0f, 1.0f);
      built.names.emplace_back(e.name);
      built.colors.push_back(c);
      // Keys are stored as written, so an entry is found only if its name is already lower case
      // without outer blanks. A repeated name keeps the later colour here, while the lists hold
      // both entries.
      built.byName[std::string(e.name)] = c;
    }
    return built;
  }();
  return t;
}

bool isBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string normalised(const std::string& name) {
  size_t begin = 0;
  size_t end = name.size();
  while (begin < end && isBlank(name[begin])) ++begin;
  while (end > begin && isBlank(name[end - 1])) --end;
  std::string out = name.substr(begin, end - begin);
  for (char& c : out) {
    // Only ASCII capitals change; other bytes pass through whatever the locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

glm::vec4 MyColorTable::GetColor(const std::string& color) {
  const auto& byName = table().byName;
  const auto it = byName.find(normalised(color));
  return it == byName.end() ? glm::vec4(0.0f, 0.0f, 0.0f, 1.0f) : it->second;
}

bool MyColorTable::Has(const std::string& color) {
  return table().byName.contains(normalised(color));
}

std::string MyColorTable::FindColor(const glm::vec4& color) {
  const Table& t = table();
  std::string best;
  float bestDistance = 99.0f;
  for (size_t i = 0; i < t.colors.size(); ++i) {
    const glm::vec4& c = t.colors[i];
    const float dr = c.r - color.r;
    const float dg = c.g - color.g;
    const float db = c.b - color.b;
    const float d = std::sqrt(dr * dr + dg * dg + db * db);
    if (d < bestDistance) {
      best = t.names[i];
      bestDistance = d;
    }
  }
  return best;
}

size_t MyColorTable::size() {
  return table().names.size();
}

const std::string& MyColorTable::nameAt(size_t index) {
  // Throws std::out_of_range when index is not below size().
  return table().names.at(index);
}

}  // namespace sh
