#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sh::nrbf {

// A reason the stream cannot be read, tied to the byte offset where it shows.
class FormatError : public std::runtime_error {
 public:
  FormatError(size_t offset, const std::string& reason) : std::runtime_error(reason), offset_(offset) {}
  size_t offset() const { return offset_; }

 private:
  size_t offset_;
};

// Bounds-checked reads over untrusted bytes. Every read names what it reads so that a
// FormatError says which field ran out or was malformed.
class ByteCursor {
 public:
  explicit ByteCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t offset() const { return offset_; }
  size_t remaining() const { return bytes_.size() - offset_; }

  uint8_t readByte(std::string_view what);
  int32_t readInt32(std::string_view what);
  /// A 7-bit-encoded length (at most 5 bytes, at most INT32_MAX) followed by that many bytes.
  std::string readString(std::string_view what);
  /// Moves past `count` bytes known to be available.
  std::span<const uint8_t> take(size_t count, std::string_view what);

 private:
  void need(size_t count, std::string_view what) const;

  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
};

}  // namespace sh::nrbf
