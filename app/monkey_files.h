#pragma once
#include <string>
#include <vector>

namespace sh {

/// What is wrong with the files the game keeps in `dataDir`: a preference file that does not parse as
/// a JSON object, a statistics file that does not read back, a copy kept aside as damaged, or a
/// temporary file left behind. Empty when all is well; missing files are fine.
std::vector<std::string> storedFileProblems(const std::string& dataDir);

}  // namespace sh
