#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Rigidbody;

// Puts its rigid body under the pointer at the depth of the negated camera z.
class ObjectFollowCursor : public Component {
 public:
  Ref<Rigidbody> rbody;

  void start() override;
  void update() override;
};

}  // namespace sh
