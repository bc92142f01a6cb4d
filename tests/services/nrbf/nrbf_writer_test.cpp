/*
 * Compares the output of writeInt32ArrayObject byte for byte with streams put together without it:
 * the two fixtures and the default StreamLayout. A last test looks only at how the length of the
 * library name is encoded.
 */
#include "services/nrbf/nrbf_writer.h"

#include <gtest/gtest.h>

#include "tests/services/nrbf/stream_fixture.h"

namespace sh::nrbf {
namespace {

using test::Bytes;

TEST(NrbfWriter, MatchesHandWrittenStream) {
  const Int32ArrayObject obj{test::kClassName, test::kMemberName, test::kValues};
  EXPECT_EQ(writeInt32ArrayObject(obj, test::kLibraryName), test::fixtureWithValues());
}

TEST(NrbfWriter, NullArrayIsObjectNullWithoutArrayRecord) {
  const Int32ArrayObject obj{test::kClassName, test::kMemberName, std::nullopt};
  EXPECT_EQ(writeInt32ArrayObject(obj, test::kLibraryName), test::fixtureWithNull());
}

// The default layout gives the class id 1, the library id 2 and the array id 3, so the writer must
// number its records the same way.
TEST(NrbfWriter, MatchesLayoutOfShortStream) {
  const Int32ArrayObject obj{"C", "m", std::vector<int32_t>{5, 6, 7}};
  EXPECT_EQ(writeInt32ArrayObject(obj, "Lib"), test::build({}));
}

TEST(NrbfWriter, LengthPrefixUsesSevenBitGroups) {
  struct Case {
    size_t length;
    Bytes prefix;
  };
  // The low seven bits come first, and the high bit marks that more follow: 300 is 2 * 128 + 44,
  // giving 44 | 0x80 = 0xAC, then 0x02.
  const Case cases[] = {
      {0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}, {16384, {0x80, 0x80, 0x01}},
  };
  constexpr size_t kLibraryPrefixOffset = 22;  // after the 17-byte header, record type and library id
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string name(c.length, 'x');
    const Bytes out = writeInt32ArrayObject({"C", "m", std::vector<int32_t>{}}, name);
    // Strictly greater, so that the index read after the name below is within the output.
    ASSERT_GT(out.size(), kLibraryPrefixOffset + c.prefix.size() + c.length);
    EXPECT_EQ(Bytes(out.begin() + kLibraryPrefixOffset, out.begin() + kLibraryPrefixOffset + c.prefix.size()),
              c.prefix);
    EXPECT_EQ(out[kLibraryPrefixOffset + c.prefix.size() + c.length], 0x05);  // class record follows the name
  }
}

}  // namespace
}  // namespace sh::nrbf
