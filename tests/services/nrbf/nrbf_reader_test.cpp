/*
 * Feeds byte streams to readInt32ArrayObject and checks both outcomes: a decoded object, or no
 * object and an error that starts with a byte offset. Streams to accept come from the hand-written
 * fixtures, from the writer and from StreamLayout; streams to refuse are fixtures cut short or
 * layouts damaged in one respect. Refusals go through expectRefused, which uses errorOffset to
 * check the form of the message, except for the last test, which compares one whole message.
 */
#include "services/nrbf/nrbf_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "services/nrbf/nrbf_writer.h"
#include "tests/services/nrbf/stream_fixture.h"

namespace sh::nrbf {
namespace {

using test::Bytes;
using test::StreamLayout;

// The offset an error names, or -1 when it names none.
long errorOffset(const std::string& error) {
  // The accepted form is "offset N: text". In "offset 46: member" the number starts at index 7 and
  // stol sets end to 2, so the ": " must stand at index 9.
  const std::string tag = "offset ";
  if (error.rfind(tag, 0) != 0) return -1;
  size_t end = 0;
  const long offset = std::stol(error.substr(tag.size()), &end);
  return error.compare(tag.size() + end, 2, ": ") == 0 ? offset : -1;
}

// A refusal must leave the object unset and give a one-line error with an offset. The reason is a
// substring that shows which check refused the stream; a caller that passes none tests the form
// alone.
void expectRefused(const Bytes& bytes, const std::string& reason = "") {
  const ReadResult result = readInt32ArrayObject(bytes);
  EXPECT_FALSE(result.object.has_value());
  EXPECT_NE(errorOffset(result.error), -1) << result.error;
  // The bound is inclusive because input that ends too early may be reported at the position just
  // past its last byte.
  EXPECT_LE(errorOffset(result.error), static_cast<long>(bytes.size())) << result.error;
  EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
  EXPECT_NE(result.error.find(reason), std::string::npos)
      << "wanted \"" << reason << "\" in: " << result.error;
}

// These bytes do not come from the writer, so a layout mistake shared by reader and writer shows
// here, while a round trip would hide it.
TEST(NrbfReader, ReadsHandWrittenStreams) {
  const ReadResult withValues = readInt32ArrayObject(test::fixtureWithValues());
  ASSERT_TRUE(withValues.object.has_value()) << withValues.error;
  EXPECT_EQ(*withValues.object, (Int32ArrayObject{test::kClassName, test::kMemberName, test::kValues}));
  EXPECT_EQ(withValues.error, "");

  // A null member must come back as nullopt, which is not equal to an empty vector.
  const ReadResult withNull = readInt32ArrayObject(test::fixtureWithNull());
  ASSERT_TRUE(withNull.object.has_value()) << withNull.error;
  EXPECT_EQ(*withNull.object, (Int32ArrayObject{test::kClassName, test::kMemberName, std::nullopt}));
}

// Equality after the round trip covers both names and the values, including the difference between
// an empty array and a null one.
TEST(NrbfReader, RoundTripsWhateverTheWriterWrites) {
  std::vector<int32_t> ramp(1000);
  // The cast keeps the low 32 bits of the product, so the values fill all four bytes and take both
  // signs: i = 1 gives -1640531535 and i = 2 gives 1013904226.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int32_t>(i * 2654435761u);
  // The names of 300 and 200 characters need a two-byte length prefix, since one seven-bit group
  // reaches only 127.
  const Int32ArrayObject objects[] = {
      {test::kClassName, test::kMemberName, test::kValues},
      {test::kClassName, test::kMemberName, std::vector<int32_t>{}},
      {test::kClassName, test::kMemberName, std::nullopt},
      {std::string(300, 'c'), std::string(200, 'm'), ramp},
      {"", "", std::vector<int32_t>{42}},
  };
  for (const auto& obj : objects) {
    const ReadResult result = readInt32ArrayObject(writeInt32ArrayObject(obj, test::kLibraryName));
    ASSERT_TRUE(result.object.has_value()) << result.error;
    EXPECT_EQ(*result.object, obj);
  }
}

// Files from another build of the game carry another library name; they must stay readable.
TEST(NrbfReader, IgnoresLibraryName) {
  // The object has no field for the library name, so comparing with the same obj each time shows
  // that the name has no effect on the result.
  const Int32ArrayObject obj{test::kClassName, test::kMemberName, test::kValues};
  for (const std::string& library :
       {std::string(), std::string("Other, Version=2.3.0.0"), std::string(5000, 'L')}) {
    const ReadResult result = readInt32ArrayObject(writeInt32ArrayObject(obj, library));
    ASSERT_TRUE(result.object.has_value()) << result.error;
    EXPECT_EQ(*result.object, obj);
  }
}

// The ids go down through the stream (0x7FFFFFFF for the class, 5 for the array), so a reader that
// expects small, rising or consecutive ids fails. Declaration and reference are set together
// because they must agree.
TEST(NrbfReader, ResolvesAnyPositiveUniqueIds) {
  StreamLayout s;
  s.rootId = s.objectId = 0x7FFFFFFF;
  s.libraryId = s.classLibraryId = 40;
  s.refId = s.arrayId = 5;
  const ReadResult result = readInt32ArrayObject(test::build(s));
  ASSERT_TRUE(result.object.has_value()) << result.error;
  EXPECT_EQ(result.object->values, (std::vector<int32_t>{5, 6, 7}));
}

TEST(NrbfReader, RefusesEveryTruncation) {
  for (const Bytes& full : {test::fixtureWithValues(), test::fixtureWithNull()}) {
    // Runs from empty input to one byte short, which lacks just the MessageEnd record. The full
    // length is left out because that stream is valid.
    for (size_t length = 0; length < full.size(); ++length) {
      SCOPED_TRACE(length);
      // A copy of exactly that size, so ASan catches any read past the end.
      expectRefused(Bytes(full.begin(), full.begin() + length));
    }
  }
}

// Damages are chosen so that the stream stays plausible up to the check under test. A zero root
// id, for instance, is also given to the class; otherwise the mismatch between the two could be
// what gets reported.
TEST(NrbfReader, RefusesDamagedStreams) {
  struct Case {
    const char* name;
    std::function<void(StreamLayout&)> damage;
    const char* reason;
  };
  // Array lengths are tested against the bytes that remain. For 0x40000001 elements the size is
  // 0x100000004 bytes, which wraps to 4 in 32 bits; the 12 value bytes present would satisfy that,
  // so the reader must not compute the size in 32 bits.
  const Case cases[] = {
      {"header record type", [](StreamLayout& s) { s.headerRecord = 1; }, "expected SerializedStreamHeader"},
      {"header id", [](StreamLayout& s) { s.headerId = 0; }, "header id is 0"},
      {"major version", [](StreamLayout& s) { s.major = 2; }, "major version"},
      {"minor version", [](StreamLayout& s) { s.minor = 1; }, "minor version"},
      {"zero root id", [](StreamLayout& s) { s.rootId = s.objectId = 0; }, "not positive"},
      {"negative root id", [](StreamLayout& s) { s.rootId = s.objectId = -5; }, "not positive"},
      {"root id is not the class", [](StreamLayout& s) { s.rootId = 4; }, "not the root id"},
      {"library record type", [](StreamLayout& s) { s.libraryRecord = 13; }, "expected BinaryLibrary"},
      {"zero library id", [](StreamLayout& s) { s.libraryId = 0; }, "not positive"},
      {"library name past end",
       [](StreamLayout& s) {
         // Four groups of seven one-bits make 2^28 - 1, a valid positive length, so only the
         // comparison with the remaining input can refuse it.
         s.libraryNamePrefix = Bytes{0xFF, 0xFF, 0xFF, 0x7F};
       },
       "bytes left"},
      {"class record type", [](StreamLayout& s) { s.classRecord = 4; }, "expected ClassWithMembersAndTypes"},
      {"class name past end", [](StreamLayout& s) { s.classNamePrefix = Bytes{0x7F}; }, "bytes left"},
      {"length prefix of 6 bytes",
       [](StreamLayout& s) { s.classNamePrefix = Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0x00}; },
       "longer than 5 bytes"},
      {"length 2^31",
       [](StreamLayout& s) {
         // The fifth byte is shifted by 28 bits, and 8 << 28 is 2^31, one more than an int32_t can
         // hold.
         s.classNamePrefix = Bytes{0x80, 0x80, 0x80, 0x80, 0x08};
       },
       "does not fit"},
      {"length 2^32-1",
       [](StreamLayout& s) {
         // Read as a signed 32-bit number this would be -1, so it must be refused before any such
         // conversion is relied on.
         s.classNamePrefix = Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
       },
       "does not fit"},
      {"no members", [](StreamLayout& s) { s.memberCount = 0, s.memberNames = {}; }, "member count is 0"},
      {"two members",
       [](StreamLayout& s) {
         // Count and names change together, and build writes types for both members, so the stream
         // is consistent and the count itself is the only ground for refusal.
         s.memberCount = 2, s.memberNames = {"a", "b"};
       },
       "member count is 2"},
      {"negative member count", [](StreamLayout& s) { s.memberCount = -1; }, "member count is -1"},
      {"binary type Primitive", [](StreamLayout& s) { s.binaryType = 0; }, "binary type"},
      {"member of Int64", [](StreamLayout& s) { s.primitiveType = 9; }, "primitive type"},
      {"unknown library", [](StreamLayout& s) { s.classLibraryId = 9; }, "names no record"},
      {"library id names the class", [](StreamLayout& s) { s.classLibraryId = 1; }, "names a class object"},
      {"member is a string record", [](StreamLayout& s) { s.memberRecord = 6; }, "expected MemberReference"},
      {"dangling reference", [](StreamLayout& s) { s.refId = 4; }, "names no record"},
      {"reference to the class", [](StreamLayout& s) { s.refId = 1; }, "names a class object"},
      {"reference to the library", [](StreamLayout& s) { s.refId = 2; }, "names a library"},
      {"zero reference", [](StreamLayout& s) { s.refId = s.arrayId = 0; }, "not positive"},
      {"array of objects", [](StreamLayout& s) { s.arrayRecord = 16; }, "expected ArraySinglePrimitive"},
      {"array of Int16", [](StreamLayout& s) { s.arrayPrimitiveType = 7; }, "array primitive type"},
      {"negative array length", [](StreamLayout& s) { s.arrayLength = -1; }, "negative array length"},
      {"huge array length", [](StreamLayout& s) { s.arrayLength = INT32_MAX; }, "bytes left"},
      {"array length wrapping 4n", [](StreamLayout& s) { s.arrayLength = 0x40000001; }, "bytes left"},
      {"array longer than its values", [](StreamLayout& s) { s.arrayLength = 4; }, "bytes left"},
      {"array id reuses library id", [](StreamLayout& s) { s.arrayId = s.refId = 2; }, "declared twice"},
      {"array id reuses class id", [](StreamLayout& s) { s.arrayId = s.refId = 1; }, "declared twice"},
      {"class id reuses library id",
       [](StreamLayout& s) { s.rootId = s.objectId = s.classLibraryId = s.libraryId; }, "declared twice"},
      {"null member followed by array", [](StreamLayout& s) { s.memberRecord = 10; }, "expected MessageEnd"},
      {"missing MessageEnd", [](StreamLayout& s) { s.writeEnd = false; }, "MessageEnd"},
      {"wrong end record", [](StreamLayout& s) { s.endRecord = 12; }, "expected MessageEnd"},
      {"trailing byte", [](StreamLayout& s) { s.trailing = {0x00}; }, "1 trailing byte"},
      {"second MessageEnd", [](StreamLayout& s) { s.trailing = {0x0B}; }, "trailing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh layout for each case keeps one damage from carrying over into the next.
    StreamLayout layout;
    c.damage(layout);
    expectRefused(test::build(layout), c.reason);
  }
}

// Only the reference changes, to 4, while the array keeps id 3. The offset is that of the id's
// first byte, one past the record type that introduces it.
TEST(NrbfReader, ErrorNamesOffsetOfTheFault) {
  StreamLayout s;
  s.refId = 4;
  // Header 17, library record 1+4+1+3, class record 1+4+2+4+2+2+4, member record type 1.
  EXPECT_EQ(readInt32ArrayObject(test::build(s)).error, "offset 46: member reference 4 names no record");
}

}  // namespace
}  // namespace sh::nrbf
