#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "services/nrbf/nrbf_types.h"

namespace sh::nrbf {

struct ReadResult {
  std::optional<Int32ArrayObject> object;  // set on success
  std::string error;                       // on failure: one line, "offset N: reason"
};

// Strict reader for exactly the stream writeInt32ArrayObject produces, with any positive
// unique ids and any library name. Never reads out of bounds and never allocates more than
// the input could hold, so damaged files are refused rather than trusted.
ReadResult readInt32ArrayObject(std::span<const uint8_t> bytes);

}  // namespace sh::nrbf
