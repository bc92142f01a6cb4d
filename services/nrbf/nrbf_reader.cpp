/*
 * Parses a serialized object in one forward pass and turns a malformed stream into an error line
 * with its offset. StreamParser reads the records in their fixed order through a ByteCursor, whose
 * position is the shared state, so the steps cannot be reordered. IdTable remembers what the ids
 * were declared as, which lets later references be checked by number and kind. FormatError is
 * thrown from any depth and caught once, in readInt32ArrayObject.
 */
#include "services/nrbf/nrbf_reader.h"

#include <map>
#include <string_view>
#include <vector>

#include "services/nrbf/byte_cursor.h"

namespace sh::nrbf {
namespace {

// What an id was declared as, so that a reference to the wrong kind of record is told apart from a
// reference to nothing.
enum class IdKind { Library, ClassObject, Int32Array };

std::string_view kindName(IdKind kind) {
  switch (kind) {
    case IdKind::Library:
      return "a library";
    case IdKind::ClassObject:
      return "a class object";
    case IdKind::Int32Array:
      return "an Int32 array";
  }
  return "an unknown record";
}

std::string recordName(RecordType type) {
  switch (type) {
    case RecordType::SerializedStreamHeader:
      return "SerializedStreamHeader (0)";
    case RecordType::ClassWithMembersAndTypes:
      return "ClassWithMembersAndTypes (5)";
    case RecordType::MemberReference:
      return "MemberReference (9)";
    case RecordType::ObjectNull:
      return "ObjectNull (10)";
    case RecordType::MessageEnd:
      return "MessageEnd (11)";
    case RecordType::BinaryLibrary:
      return "BinaryLibrary (12)";
    case RecordType::ArraySinglePrimitive:
      return "ArraySinglePrimitive (15)";
  }
  // Bytes from the stream are cast to RecordType before they are checked, so values without an
  // enumerator arrive here; a 7 prints as "record 7".
  return "record " + std::to_string(static_cast<int>(type));
}

// Every id the stream declares, so that references resolve by id and reuse is caught.
class IdTable {
 public:
  // emplace leaves an existing entry alone and returns false, which is how a repeated id shows,
  // even when the two records are of different kinds.
  void declare(int32_t id, IdKind kind, size_t offset) {
    if (!kinds_.emplace(id, kind).second) {
      throw FormatError(offset, "id " + std::to_string(id) + " is declared twice");
    }
  }
  // Looks only at ids declared so far, so a reference that comes before its target must be checked
  // after the target has been read.
  void expect(int32_t id, IdKind kind, std::string_view what, size_t offset) const {
    auto it = kinds_.find(id);
    if (it == kinds_.end()) {
      throw FormatError(offset, std::string(what) + " " + std::to_string(id) + " names no record");
    }
    if (it->second != kind) {
      throw FormatError(offset, std::string(what) + " " + std::to_string(id) + " names " +
                                    std::string(kindName(it->second)) + ", not " +
                                    std::string(kindName(kind)));
    }
  }

 private:
  // One id space for all kinds: a library and an array cannot share a number.
  std::map<int32_t, IdKind> kinds_;
};

// Good for a single parse(), which uses up the cursor and fills the id table.
class StreamParser {
 public:
  explicit StreamParser(std::span<const uint8_t> bytes) : in_(bytes) {}

  Int32ArrayObject parse() {
    Int32ArrayObject result;

    expectRecord(RecordType::SerializedStreamHeader);
    // The header names the root before it appears; the value is kept to compare with the class
    // object's id below.
    const int32_t rootId = readId("root id");
    expectInt32("header id", kHeaderId);
    expectInt32("major version", kMajorVersion);
    expectInt32("minor version", kMinorVersion);

    expectRecord(RecordType::BinaryLibrary);
    // The offset is taken in a statement of its own because argument evaluation order is
    // unspecified: inside the call below, readId might already have moved the cursor past the id.
    const size_t libraryOffset = in_.offset();
    ids_.declare(readId("library id"), IdKind::Library, libraryOffset);
    in_.readString("library name");  // any build's library name is fine

    expectRecord(RecordType::ClassWithMembersAndTypes);
    const size_t objectOffset = in_.offset();
    const int32_t objectId = readId("class object id");
    // Declared before the root comparison, so a class object that reuses the library's id is
    // reported as declared twice, whatever the root id is.
    ids_.declare(objectId, IdKind::ClassObject, objectOffset);
    if (objectId != rootId) {
      throw FormatError(objectOffset, "class object id " + std::to_string(objectId) + " is not the root id " +
                                          std::to_string(rootId));
    }
    result.className = in_.readString("class name");
    expectInt32("member count", 1);
    result.memberName = in_.readString("member name");
    expectByte("binary type", static_cast<uint8_t>(BinaryType::PrimitiveArray));
    expectByte("primitive type", static_cast<uint8_t>(PrimitiveType::Int32));
    const size_t libraryRefOffset = in_.offset();
    // Read without readId's sign check: zero and negative ids are never declared, so expect()
    // refuses them as naming no record.
    ids_.expect(in_.readInt32("class library id"), IdKind::Library, "class library id", libraryRefOffset);

    const size_t memberOffset = in_.offset();
    const auto member = static_cast<RecordType>(in_.readByte("member value record type"));
    if (member == RecordType::MemberReference) {
      const size_t refOffset = in_.offset();
      const int32_t ref = readId("member reference");
      result.values = readArray();
      // The reference stands ahead of the array it names, so it can be resolved only once
      // readArray has declared the array's id. If it holds the library's id instead, the error
      // says it names a library, not an Int32 array.
      ids_.expect(ref, IdKind::Int32Array, "member reference", refOffset);
    } else if (member != RecordType::ObjectNull) {
      throw FormatError(memberOffset, "expected " + recordName(RecordType::MemberReference) + " or " +
                                          recordName(RecordType::ObjectNull) + ", found " +
                                          recordName(member));
    }

    expectRecord(RecordType::MessageEnd);
    // The object must fill the input exactly; even one byte after MessageEnd refuses the whole
    // stream.
    if (in_.remaining() != 0) {
      throw FormatError(in_.offset(), std::to_string(in_.remaining()) + " trailing byte(s) after MessageEnd");
    }
    return result;
  }

 private:
  // Reads the array record and declares its id, which parse() relies on to resolve the member
  // reference.
  std::vector<int32_t> readArray() {
    expectRecord(RecordType::ArraySinglePrimitive);
    const size_t idOffset = in_.offset();
    ids_.declare(readId("array id"), IdKind::Int32Array, idOffset);
    const size_t lengthOffset = in_.offset();
    const int32_t length = in_.readInt32("array length");
    if (length < 0) throw FormatError(lengthOffset, "negative array length " + std::to_string(length));
    expectByte("array primitive type", static_cast<uint8_t>(PrimitiveType::Int32));
    // Checked before allocating: a forged length must not cost memory.
    const auto count = static_cast<size_t>(length);
    // Dividing the bytes left, rather than multiplying count by 4, cannot overflow. With 10 bytes
    // left, a length of 2 passes and 3 is refused.
    if (count > in_.remaining() / 4) {
      throw FormatError(lengthOffset, "array length " + std::to_string(length) + " needs more than the " +
                                          std::to_string(in_.remaining()) + " bytes left");
    }
    std::vector<int32_t> values;
    values.reserve(count);
    for (size_t i = 0; i < count; ++i) values.push_back(in_.readInt32("array value"));
    return values;
  }

  // An exhausted stream is caught before the byte is read, so that the error names the missing
  // record and not just a missing byte.
  void expectRecord(RecordType type) {
    const size_t offset = in_.offset();
    if (in_.remaining() == 0)
      throw FormatError(offset, "stream ends before the " + recordName(type) + " record");
    const auto found = static_cast<RecordType>(in_.readByte("record type"));
    if (found != type) {
      throw FormatError(offset, "expected " + recordName(type) + ", found " + recordName(found));
    }
  }

  // Reports the offset where the id begins, not the position after it; zero is refused along with
  // negative ids.
  int32_t readId(std::string_view what) {
    const size_t offset = in_.offset();
    const int32_t id = in_.readInt32(what);
    if (id <= 0) throw FormatError(offset, std::string(what) + " " + std::to_string(id) + " is not positive");
    return id;
  }

  void expectInt32(std::string_view what, int32_t expected) {
    const size_t offset = in_.offset();
    const int32_t found = in_.readInt32(what);
    if (found != expected) {
      throw FormatError(offset, std::string(what) + " is " + std::to_string(found) + ", expected " +
                                    std::to_string(expected));
    }
  }

  void expectByte(std::string_view what, uint8_t expected) {
    const size_t offset = in_.offset();
    const uint8_t found = in_.readByte(what);
    if (found != expected) {
      throw FormatError(offset, std::string(what) + " is " + std::to_string(found) + ", expected " +
                                    std::to_string(expected));
    }
  }

  ByteCursor in_;
  IdTable ids_;
};

}  // namespace

// Only FormatError becomes an error result; other exceptions, such as a failed allocation, pass to
// the caller. A partly filled object is dropped with the parser's stack. Empty input gives "offset
// 0: stream ends before the SerializedStreamHeader (0) record".
ReadResult readInt32ArrayObject(std::span<const uint8_t> bytes) {
  try {
    return {StreamParser(bytes).parse(), {}};
  } catch (const FormatError& e) {
    return {std::nullopt, "offset " + std::to_string(e.offset()) + ": " + e.what()};
  }
}

}  // namespace sh::nrbf
