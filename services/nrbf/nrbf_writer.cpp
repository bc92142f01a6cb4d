/*
 * Serializes one object by appending its records to a ByteBuffer in the order StreamParser
 * expects, then moves the bytes out to the caller. The ids are fixed, so equal input gives equal
 * bytes.
 */
#include "services/nrbf/nrbf_writer.h"

#include <limits>
#include <stdexcept>

#include "services/nrbf/byte_buffer.h"

namespace sh::nrbf {
namespace {

// Must stay positive and distinct, since the reader refuses other ids and repeated ones.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kArrayId = 3;

void putRecord(ByteBuffer& out, RecordType type) {
  out.putByte(static_cast<uint8_t>(type));
}

}  // namespace

std::vector<uint8_t> writeInt32ArrayObject(const Int32ArrayObject& obj, const std::string& libraryName) {
  // Tested before anything is written, so the cast of the size to int32 further down cannot wrap.
  if (obj.values && obj.values->size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    throw std::length_error("Int32 array too long for the stream");
  }
  ByteBuffer out;

  putRecord(out, RecordType::SerializedStreamHeader);
  out.putInt32(kRootId);
  out.putInt32(kHeaderId);
  out.putInt32(kMajorVersion);
  out.putInt32(kMinorVersion);

  putRecord(out, RecordType::BinaryLibrary);
  out.putInt32(kLibraryId);
  out.putString(libraryName);

  putRecord(out, RecordType::ClassWithMembersAndTypes);
  // Repeats the root id from the header; the reader refuses the stream if the two differ.
  out.putInt32(kRootId);
  out.putString(obj.className);
  out.putInt32(1);
  out.putString(obj.memberName);
  out.putByte(static_cast<uint8_t>(BinaryType::PrimitiveArray));
  out.putByte(static_cast<uint8_t>(PrimitiveType::Int32));
  out.putInt32(kLibraryId);

  // An empty array takes this branch too and is written with length 0; only nullopt becomes
  // ObjectNull.
  if (obj.values) {
    putRecord(out, RecordType::MemberReference);
    out.putInt32(kArrayId);

    putRecord(out, RecordType::ArraySinglePrimitive);
    out.putInt32(kArrayId);
    out.putInt32(static_cast<int32_t>(obj.values->size()));
    out.putByte(static_cast<uint8_t>(PrimitiveType::Int32));
    for (int32_t value : *obj.values) out.putInt32(value);
  } else {
    putRecord(out, RecordType::ObjectNull);
  }

  putRecord(out, RecordType::MessageEnd);
  return out.take();
}

}  // namespace sh::nrbf
