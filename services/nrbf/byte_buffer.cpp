/*
 * Appends integers and strings to one growing byte vector, in the layout that ByteCursor reads
 * back.
 */
#include "services/nrbf/byte_buffer.h"

#include <limits>
#include <stdexcept>

namespace sh::nrbf {

void ByteBuffer::putInt32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>(bits >> shift));
}

void ByteBuffer::putString(std::string_view text) {
  if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    throw std::length_error("string too long for a length-prefixed string");
  }
  auto length = static_cast<uint32_t>(text.size());
  // Low seven bits go first, and a set top bit means more follow: 300 becomes AC 02, while an
  // empty string is the single byte 00.
  while (length >= 0x80) {
    bytes_.push_back(static_cast<uint8_t>(length | 0x80));
    length >>= 7;
  }
  bytes_.push_back(static_cast<uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace sh::nrbf
