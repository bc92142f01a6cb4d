/*
 * Decodes integers and strings from a borrowed byte span while an offset moves forward. The reads
 * all go through take(), which has need() check the length before the span is touched, so running
 * out of bytes ends in a FormatError. The span is not copied, so its bytes must outlive the
 * cursor.
 */
#include "services/nrbf/byte_cursor.h"

#include <limits>

namespace sh::nrbf {

void ByteCursor::need(size_t count, std::string_view what) const {
  // Comparing with what is left, instead of adding count to the offset, cannot overflow on a huge
  // count.
  if (count > remaining()) {
    throw FormatError(offset_, "stream ends inside " + std::string(what) + " (needs " +
                                   std::to_string(count) + (count == 1 ? " byte, " : " bytes, ") +
                                   std::to_string(remaining()) + " left)");
  }
}

std::span<const uint8_t> ByteCursor::take(size_t count, std::string_view what) {
  need(count, what);
  auto part = bytes_.subspan(offset_, count);
  offset_ += count;
  return part;
}

uint8_t ByteCursor::readByte(std::string_view what) {
  return take(1, what)[0];
}

int32_t ByteCursor::readInt32(std::string_view what) {
  auto part = take(4, what);
  uint32_t bits = 0;
  // Walks from the last byte down because the lowest comes first: 2C 01 00 00 gives 300.
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | part[i];
  return static_cast<int32_t>(bits);
}

std::string ByteCursor::readString(std::string_view what) {
  const size_t start = offset_;
  const std::string prefixName = "length prefix of " + std::string(what);
  uint64_t length = 0;
  for (int index = 0;; ++index) {
    // Five groups can carry 35 bits, so the length is gathered in 64 bits and held to the int32
    // range after the loop.
    if (index == 5) throw FormatError(start, prefixName + " is longer than 5 bytes");
    const uint8_t byte = readByte(prefixName);
    length |= static_cast<uint64_t>(byte & 0x7F) << (7 * index);
    if ((byte & 0x80) == 0) break;
  }
  if (length > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
    throw FormatError(start,
                      std::string(what) + " length " + std::to_string(length) + " does not fit in int32");
  }
  // Checked before the string is allocated: a forged length must not cost memory.
  if (length > remaining()) {
    throw FormatError(start, std::string(what) + " length " + std::to_string(length) + " exceeds the " +
                                 std::to_string(remaining()) + " bytes left");
  }
  auto text = take(static_cast<size_t>(length), what);
  return std::string(text.begin(), text.end());
}

}  // namespace sh::nrbf
