// The statistics file reader on any bytes: it never reads out of bounds or trusts a forged length,
// and whatever it accepts the writer writes back to a stream that reads as the same object.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "game/game_state/statistics_file.h"
#include "services/nrbf/nrbf_reader.h"
#include "services/nrbf/nrbf_writer.h"
#include "tests/fuzz/fuzz_check.h"

using namespace sh;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);

  const nrbf::ReadResult read = nrbf::readInt32ArrayObject(bytes);
  FUZZ_CHECK(read.object.has_value() == read.error.empty());
  if (read.object) {
    const std::vector<uint8_t> again = nrbf::writeInt32ArrayObject(*read.object, "any library");
    const nrbf::ReadResult back = nrbf::readInt32ArrayObject(again);
    FUZZ_CHECK(back.object == read.object);
  }

  const statistics_file::Decoded decoded = statistics_file::decode(bytes, 10);
  FUZZ_CHECK(decoded.stats.has_value() == decoded.error.empty());
  if (decoded.stats) {
    FUZZ_CHECK(decoded.stats->size() >= 10);
    FUZZ_CHECK(statistics_file::decode(statistics_file::encode(*decoded.stats), 10).stats == decoded.stats);
  }

  // The same bytes as counters: what SaveGame writes, LoadGame reads back unchanged.
  std::vector<int32_t> counters(size / 4);
  if (!counters.empty()) std::memcpy(counters.data(), data, counters.size() * 4);
  const statistics_file::Decoded saved = statistics_file::decode(statistics_file::encode(counters), 0);
  FUZZ_CHECK(saved.stats == counters);
  return 0;
}
