/*
 * Hands out the dense numbers for types and classes, and holds the untemplated half of the type
 * look-up. A query reads the class's table first, and only a miss runs the test and stores its
 * answer.
 */
#include "engine/core/component_class.h"

namespace sh {
namespace {
int gNextTypeIndex = 0;
int gNextClassId = 0;
}  // namespace

int nextComponentTypeIndex() {
  return gNextTypeIndex++;
}

int nextComponentClassId() {
  return gNextClassId++;
}

bool ComponentClass::is(int typeIndex, Test test, const Component& sample) const {
  const auto i = static_cast<size_t>(typeIndex);
  if (i < known_.size() && known_[i] >= 0) return known_[i] != 0;
  return learn(typeIndex, test(sample));
}

bool ComponentClass::learn(int typeIndex, bool answer) const {
  const auto i = static_cast<size_t>(typeIndex);
  // New slots start at -1: learning index 5 on an empty table leaves 0 to 4 unasked, not "no".
  if (i >= known_.size()) known_.resize(i + 1, -1);
  known_[i] = answer ? 1 : 0;
  return answer;
}

}  // namespace sh
