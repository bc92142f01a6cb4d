#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "services/nrbf/nrbf_types.h"

namespace sh::nrbf {

// Writes the 5-record stream (4 when the array is null). Ids: root object 1, library 2,
// array 3. Throws std::length_error when a string or the array is too long for the format.
std::vector<uint8_t> writeInt32ArrayObject(const Int32ArrayObject& obj, const std::string& libraryName);

}  // namespace sh::nrbf
