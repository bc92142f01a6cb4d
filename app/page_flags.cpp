#include "app/page_flags.h"

#include <algorithm>
#include <array>

namespace sh {
namespace {

constexpr std::array<std::string_view, 8> kPageFlags{"seed", "frames",       "autoplay", "autoplay-skill",
                                                     "ads",  "test-buttons", "audio",    "fixed-step"};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Form encoding: '+' is a space and %XX a byte; a '%' without two hex digits stays as it is.
std::string decode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

PageFlags pageFlagsFromQuery(std::string_view query) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  PageFlags flags;
  while (!query.empty()) {
    const size_t end = std::min(query.find('&'), query.size());
    const std::string_view item = query.substr(0, end);
    query.remove_prefix(std::min(end + 1, query.size()));
    if (item.empty()) continue;
    const size_t eq = item.find('=');
    const std::string name = decode(item.substr(0, eq));
    if (std::find(kPageFlags.begin(), kPageFlags.end(), name) == kPageFlags.end()) {
      flags.ignored.push_back(name);
      continue;
    }
    // One argument with '=': a value can never be read as a flag of its own.
    std::string arg = "--" + name;
    if (eq != std::string_view::npos) arg += "=" + decode(item.substr(eq + 1));
    flags.args.push_back(std::move(arg));
  }
  return flags;
}

}  // namespace sh
