#pragma once
#include <string_view>

#include "content/mesh_parts.h"

namespace sh::content {

/// Prints `number` (its digits; anything else is skipped, at most two are shown) on the back of the
/// player body's shirt into `slot`, moved by `bone`: blocky digits a few millimetres off the cloth,
/// following the curve of the back, in the rig's space at rest.
void printShirtNumber(MeshBuilder& builder, int slot, int bone, std::string_view number);

/// The digits of `number` that are printed, so that equal prints share one mesh.
std::string_view printedDigits(std::string_view number, char (&out)[3]);

}  // namespace sh::content
