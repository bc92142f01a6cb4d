#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// Streams written by hand from the record layout, independent of the writer under test.
namespace sh::nrbf::test {

using Bytes = std::vector<uint8_t>;

inline void append(Bytes& out, std::initializer_list<uint8_t> bytes) {
  out.insert(out.end(), bytes);
}
inline void append(Bytes& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
}

inline const std::string kLibraryName = "SafeHands, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline const std::string kClassName = "PauseManagerPersistent+SaveData";
inline const std::string kMemberName = "savedPlayStats";
// Values whose little-endian bytes expose byte order and sign handling.
inline const std::vector<int32_t> kValues = {0, 1, -1, 255, 256, 0x01020304, INT32_MIN, INT32_MAX, -2, 9};

// Header, library and class records, up to (not including) the member value.
inline Bytes fixturePrefix() {
  Bytes b = {
      0x00, 0x01, 0x00, 0x00, 0x00,  // SerializedStreamHeader, root id 1
      0xFF, 0xFF, 0xFF, 0xFF,        // header id -1
      0x01, 0x00, 0x00, 0x00,        // major 1
      0x00, 0x00, 0x00, 0x00,        // minor 0
      0x0C, 0x02, 0x00, 0x00, 0x00,  // BinaryLibrary, id 2
      0x40,                          // name: 64 bytes
  };
  append(b, kLibraryName);
  append(b, {0x05, 0x01, 0x00, 0x00, 0x00, 0x1F});  // ClassWithMembersAndTypes, id 1, name: 31 bytes
  append(b, kClassName);
  append(b, {0x01, 0x00, 0x00, 0x00, 0x0E});  // 1 member, name: 14 bytes
  append(b, kMemberName);
  append(b, {0x07, 0x08, 0x02, 0x00, 0x00, 0x00});  // PrimitiveArray of Int32, library 2
  return b;
}

inline Bytes fixtureWithValues() {
  Bytes b = fixturePrefix();
  append(b, {0x09, 0x03, 0x00, 0x00, 0x00});                          // MemberReference to 3
  append(b, {0x0F, 0x03, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00});  // ArraySinglePrimitive 3, length 10
  append(b, {0x08});                                                  // Int32
  append(b, {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
             0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x00, 0x80,
             0xFF, 0xFF, 0xFF, 0x7F, 0xFE, 0xFF, 0xFF, 0xFF, 0x09, 0x00, 0x00, 0x00});
  append(b, {0x0B});  // MessageEnd
  return b;
}

inline Bytes fixtureWithNull() {
  Bytes b = fixturePrefix();
  append(b, {0x0A, 0x0B});  // ObjectNull, MessageEnd
  return b;
}

// Every field of the stream, so a test can damage exactly one of them.
struct StreamLayout {
  uint8_t headerRecord = 0;
  int32_t rootId = 1;
  int32_t headerId = -1;
  int32_t major = 1;
  int32_t minor = 0;
  uint8_t libraryRecord = 12;
  int32_t libraryId = 2;
  std::optional<Bytes> libraryNamePrefix;  // raw length prefix instead of the real one
  std::string libraryName = "Lib";
  uint8_t classRecord = 5;
  int32_t objectId = 1;
  std::optional<Bytes> classNamePrefix;
  std::string className = "C";
  int32_t memberCount = 1;
  std::vector<std::string> memberNames = {"m"};  // each gets a binary type and primitive type
  uint8_t binaryType = 7;
  uint8_t primitiveType = 8;
  int32_t classLibraryId = 2;
  uint8_t memberRecord = 9;
  int32_t refId = 3;
  bool writeArray = true;
  uint8_t arrayRecord = 15;
  int32_t arrayId = 3;
  std::optional<int32_t> arrayLength;  // defaults to values.size()
  uint8_t arrayPrimitiveType = 8;
  std::vector<int32_t> values = {5, 6, 7};
  bool writeEnd = true;
  uint8_t endRecord = 11;
  Bytes trailing;
};

inline void putInt32(Bytes& out, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  append(out, {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
               static_cast<uint8_t>(bits >> 24)});
}

// Short strings only: one-byte length prefix unless a raw prefix is given.
inline void putString(Bytes& out, const std::string& text,
                      const std::optional<Bytes>& prefix = std::nullopt) {
  if (prefix) {
    out.insert(out.end(), prefix->begin(), prefix->end());
  } else {
    out.push_back(static_cast<uint8_t>(text.size()));
  }
  append(out, text);
}

inline Bytes build(const StreamLayout& s) {
  Bytes b;
  b.push_back(s.headerRecord);
  putInt32(b, s.rootId);
  putInt32(b, s.headerId);
  putInt32(b, s.major);
  putInt32(b, s.minor);
  b.push_back(s.libraryRecord);
  putInt32(b, s.libraryId);
  putString(b, s.libraryName, s.libraryNamePrefix);
  b.push_back(s.classRecord);
  putInt32(b, s.objectId);
  putString(b, s.className, s.classNamePrefix);
  putInt32(b, s.memberCount);
  for (const auto& name : s.memberNames) putString(b, name);
  for (size_t i = 0; i < s.memberNames.size(); ++i) append(b, {s.binaryType, s.primitiveType});
  putInt32(b, s.classLibraryId);
  b.push_back(s.memberRecord);
  if (s.memberRecord == 9) putInt32(b, s.refId);
  if (s.writeArray) {
    b.push_back(s.arrayRecord);
    putInt32(b, s.arrayId);
    putInt32(b, s.arrayLength.value_or(static_cast<int32_t>(s.values.size())));
    b.push_back(s.arrayPrimitiveType);
    for (int32_t v : s.values) putInt32(b, v);
  }
  if (s.writeEnd) b.push_back(s.endRecord);
  b.insert(b.end(), s.trailing.begin(), s.trailing.end());
  return b;
}

}  // namespace sh::nrbf::test
