#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sh {

// The statistics file: one "PauseManagerPersistent+SaveData" object in a binary object stream.
namespace statistics_file {

inline constexpr const char* kFileName = "/MySaveData.dat";
inline constexpr const char* kClassName = "PauseManagerPersistent+SaveData";
inline constexpr const char* kMemberName = "savedPlayStats";
// Readers ignore the library name, so any build can read any other build's file.
inline constexpr const char* kLibraryName =
    "SafeHands, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<uint8_t> encode(const std::vector<int32_t>& playStats);

struct Decoded {
  std::optional<std::vector<int32_t>> stats;  // set when the file holds a usable SaveData
  std::string error;                          // why not, otherwise
};
/// A stored array shorter than `minLength` is padded with zeros so no reader indexes past it;
/// a longer one keeps its length.
Decoded decode(std::span<const uint8_t> bytes, size_t minLength);

}  // namespace statistics_file
}  // namespace sh
