/*
 * Lets a string through to the system's browser only after a syntax check and a process-wide
 * switch, in that order: a bad address is logged even while the switch is off, its starting state,
 * and a good one is then dropped without a log line.
 */
#include "engine/platform/web_links.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace sh {
namespace {
bool gOpen = false;

bool startsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}
}  // namespace

bool isWebUrl(std::string_view url) {
  std::string_view rest;
  if (startsWith(url, "https://"))
    rest = url.substr(8);
  else if (startsWith(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  if (url.size() > 2048) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>' || c == '`')
      return false;
  // A host must follow at once: no "https:///path", no "https://@host" user part games.
  const size_t hostEnd = rest.find_first_of("/?#");
  // Without a path, query or fragment hostEnd is npos and the host is all of `rest`; a port stays
  // in it, so "localhost:8080" passes.
  const std::string_view host = rest.substr(0, hostEnd);
  if (host.empty() || host.find('@') != std::string_view::npos) return false;
  const char first = host.front();
  return (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z') || (first >= '0' && first <= '9');
}

bool openWebUrl(std::string_view url) {
  if (!isWebUrl(url)) {
    Log::error("Link not opened: it is not a web address");
    return false;
  }
  if (!gOpen) return false;
  // The view need not end in a zero byte, which SDL's C string must.
  const std::string copy(url);
  if (SDL_OpenURL(copy.c_str()) != 0) {
    Log::error(std::string("The browser could not be started: ") + SDL_GetError());
    return false;
  }
  Log::info("Opened " + copy + " in the browser");
  return true;
}

void setWebLinksOpen(bool enabled) {
  gOpen = enabled;
}

bool webLinksOpen() {
  return gOpen;
}

}  // namespace sh
