#pragma once
#include <string>

namespace sh::test {

// Content of round n whose length and bytes both follow from n, so that a mix of two rounds, or a cut
// one, never passes for a whole round.
inline std::string padFor(int round) {
  return std::string(2000 + static_cast<size_t>(round) * 7919 % 60000, static_cast<char>('a' + round % 26));
}

inline std::string blobFor(int round) {
  return std::to_string(round) + ":" + padFor(round);
}

inline bool wholeBlob(const std::string& bytes) {
  const size_t colon = bytes.find(':');
  if (colon == std::string::npos || colon == 0 || colon > 9) return false;
  if (bytes.find_first_not_of("0123456789") != colon) return false;
  return bytes == blobFor(std::stoi(bytes.substr(0, colon)));
}

}  // namespace sh::test
