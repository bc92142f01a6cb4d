#pragma once
#include <cstdint>
#include <string_view>

namespace sh {

// 32-bit FNV-1a of a parameter or state name: the same name gives the same id on every run and
// platform, so ids can be kept in code and data.
constexpr int animHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

}  // namespace sh
