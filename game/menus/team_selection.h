#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/game_state/team_table.h"

namespace sh {

class Button;
class TeamButton;
class Text;

// The team grid: one button per team, laid out for the screen's orientation; picking an open team
// makes it the player's team for the coming cup, a locked one tells what opens it.
class TeamSelection : public Component {
 public:
  Ref<GameObject> canvas;
  Ref<Button> teamSelectButton;
  Ref<Button> teamSelectButtonClone;
  std::vector<Ref<Button>> teamSelectButtonsArr;
  Ref<TeamButton> teamButtonScript;
  Ref<Text> topText;
  Ref<Text> bottomText;
  int numOfTeams = 32;
  int numOfRows = 4;
  int numOfColumns = 8;
  int previouslySelectedTeam = -1;
  std::string orientation;
  float CheckDelay = 0.2f;
  TeamTable teamsArrLoc;

  void start() override;

  void teamSelectionButtonsInitV2();
  void positionTeamButtons();
  void PickTeam(int buttonID);

 private:
  Routine CheckForChange();
  void onOrientation(const std::string& now);
};

// What a locked team asks for: the headline ("Play 10 matches to unlock.") and the progress line
// ("Matches played so far: 3"). An empty headline for a negative kind, and then no progress line.
struct UnlockRequirement {
  std::string headline;
  bool hasProgress = false;
  std::string progress;
};
UnlockRequirement unlockRequirement(const TeamRow& row, const std::vector<int>& playStats);

}  // namespace sh
