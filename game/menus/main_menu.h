#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Text;

// The home screen: the player's lifetime statistics and the way on to the team grid.
class MainMenu : public Component {
 public:
  static constexpr const char* kStatsTemplate = "Cups won: # \n Matches played: $ \n Shots saved: ^";

  std::string statsInfo;
  Ref<Text> statsInfoText;

  void start() override;
  /// The play button.
  void PlayGame();

 private:
  Routine CheckForChange();

  std::string orientation;
};

/// The statistics block: cups won, matches played and saves filled into the template.
std::string fillStatsInfo(const std::vector<int>& playStats);

}  // namespace sh
