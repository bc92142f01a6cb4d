#pragma once
#include <map>
#include <string>

namespace sh {

// What an ad load asks for; extras such as "npa" = "1" (non-personalised ads) travel with it.
struct AdRequest {
  std::map<std::string, std::string> extras;
  AdRequest& addExtra(std::string key, std::string value) {
    extras[std::move(key)] = std::move(value);
    return *this;
  }
};

}  // namespace sh
