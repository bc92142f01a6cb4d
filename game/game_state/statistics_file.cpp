/*
 * Converts the statistics array to and from the bytes of a .NET binary object stream. Decoding
 * refuses a root object whose class or member name differs, or whose array is null, and returns
 * the reason as text.
 */
#include "game/game_state/statistics_file.h"

#include "services/nrbf/nrbf_reader.h"
#include "services/nrbf/nrbf_writer.h"

namespace sh::statistics_file {

std::vector<uint8_t> encode(const std::vector<int32_t>& playStats) {
  return nrbf::writeInt32ArrayObject({kClassName, kMemberName, playStats}, kLibraryName);
}

Decoded decode(std::span<const uint8_t> bytes, size_t minLength) {
  nrbf::ReadResult r = nrbf::readInt32ArrayObject(bytes);
  if (!r.object) return {std::nullopt, r.error};
  if (r.object->className != kClassName) return {std::nullopt, "the root object is a " + r.object->className};
  if (r.object->memberName != kMemberName) return {std::nullopt, "unexpected member " + r.object->memberName};
  if (!r.object->values) return {std::nullopt, "the statistics array is null"};
  std::vector<int32_t> stats = std::move(*r.object->values);
  // With a minLength of 10, six stored counters gain four zeros, while twelve stay twelve.
  if (stats.size() < minLength) stats.resize(minLength, 0);
  return {std::move(stats), ""};
}

}  // namespace sh::statistics_file
