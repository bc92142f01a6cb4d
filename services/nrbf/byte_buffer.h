#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace sh::nrbf {

// Growing output in the stream's encodings: little-endian integers, length-prefixed strings.
class ByteBuffer {
 public:
  void putByte(uint8_t value) { bytes_.push_back(value); }
  void putInt32(int32_t value);
  /// Throws std::length_error for strings whose length does not fit the 31-bit prefix.
  void putString(std::string_view text);

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace sh::nrbf
