#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Mesh;
class SkinnedMeshRenderer;
class Text;

// Puts a player's number label on the back of his shirt: the body takes the mesh with that number
// printed, in white on a dark shirt and near-black on a light one. It reads the label when it
// starts, after the components that write it (added before it on the same object).
class ShirtNumberPrint : public Component {
 public:
  Ref<Text> label;
  Ref<SkinnedMeshRenderer> body;
  /// The body mesh with a given number on its back.
  std::function<std::shared_ptr<Mesh>(std::string_view)> numberedBody;
  /// Its far mesh, for a body that has one.
  std::function<std::shared_ptr<Mesh>(std::string_view)> numberedFarBody;
  int shirtSlot = 0;
  int numberSlot = 5;

  void start() override;
  /// The label text last put on the shirt.
  const std::string& printed() const { return printed_; }

 private:
  std::string printed_;
};

}  // namespace sh
