#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sh::nrbf {

// One object of class `className` whose single member `memberName` is an Int32 array (or null).
struct Int32ArrayObject {
  std::string className;
  std::string memberName;
  std::optional<std::vector<int32_t>> values;  // nullopt = ObjectNull

  bool operator==(const Int32ArrayObject&) const = default;
};

// Wire values of the binary object stream; only the ones this shape of stream uses.
enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithMembersAndTypes = 5,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ArraySinglePrimitive = 15,
};

enum class BinaryType : uint8_t { PrimitiveArray = 7 };

enum class PrimitiveType : uint8_t { Int32 = 8 };

inline constexpr int32_t kHeaderId = -1;
inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

}  // namespace sh::nrbf
