/*
 * Builds the team grid and turns a tap into a choice or an explanation. start() copies the
 * manager's table, reads the saved team and clones a button per team, picking the saved one on the
 * way; CheckForChange() then watches the orientation and has the grid laid out for it. PickTeam()
 * stores an open team in the manager and the preferences; for another it shows the texts that
 * unlockRequirement() makes from the table row and the play statistics.
 */
#include "game/menus/team_selection.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/app_env.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/game_state/orientation.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/pref_keys.h"
#include "game/menus/button_grid.h"
#include "game/menus/team_button.h"

namespace sh {
namespace {

constexpr float kGridTop = 0.4f;
constexpr float kGridRowStep = 1.0f;
const glm::vec4 kLockedTint{0.6f, 0.6f, 0.6f, 0.6f};

// A row too short for the column reads as empty text. The fallback is static because a reference
// to it is returned; c must not be negative.
const std::string& column(const TeamRow& row, int c) {
  static const std::string none;
  return c < static_cast<int>(row.size()) ? row[static_cast<size_t>(c)] : none;
}

// The search goes on behind the inserted text, so a replacement that contains the mark is not
// replaced again. The mark must not be empty, or the loop would not end.
void replaceAll(std::string& s, const std::string& what, const std::string& with) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
}

// By the statistic a locked team asks for; "match" takes "es" in the plural, the rest "s".
struct RequirementKind {
  PlayStat stat;
  // The # marks where the required amount goes.
  const char* text;
  const char* plural;
  const char* progressLabel;
};
constexpr RequirementKind kKinds[] = {
    {PlayStat::CupsWon, "Win # cup", "s", "Cups won so far: "},
    {PlayStat::MatchesPlayed, "Play # match", "es", "Matches played so far: "},
    {PlayStat::GoalsScored, "Score # goal", "s", "Goals scored so far: "},
    {PlayStat::SavesMade, "Save # shot", "s", "Saves made so far: "},
    {PlayStat::MatchesWon, "Win # match", "es", "Matches won so far: "},
    {PlayStat::MatchesLost, "", "s", ""},
};
constexpr RequirementKind kUnknownKind{PlayStat::CupsWon, "", "s", ""};
// Makes the build fail when a row is out of place, as unlockRequirement() indexes kKinds directly
// with the number from the team table.
constexpr bool inStatOrder() {
  for (size_t i = 0; i < std::size(kKinds); ++i)
    if (indexOf(kKinds[i].stat) != i) return false;
  return true;
}
static_assert(inStatOrder(), "the table is read by the statistic's index");

}  // namespace

// Kind 0 with the amount "1" gives "Win 1 cup to unlock."; with "3" the plural ending joins in and
// it reads "Win 3 cups to unlock."
UnlockRequirement unlockRequirement(const TeamRow& row, const std::vector<int>& playStats) {
  UnlockRequirement out;
  // An unreadable kind asks for nothing, like a negative one.
  const int k = parseTeamInt(column(row, kTeamUnlockStatColumn)).value_or(-1);
  if (k < 0) return out;
  const std::string& amount = column(row, kTeamUnlockAmountColumn);
  // The number only decides the plural, and an unreadable amount counts as 0; the headline takes
  // the amount's own text.
  const int n = parseTeamInt(amount).value_or(0);
  const RequirementKind& kind = k < static_cast<int>(std::size(kKinds)) ? kKinds[k] : kUnknownKind;
  std::string text = kind.text;
  if (n >= 2) text += kind.plural;
  text += " to unlock.";
  replaceAll(text, "#", amount);
  // The amount goes in as raw table text, so a carriage return it carries would otherwise reach
  // the label.
  std::erase(text, '\r');
  out.headline = std::move(text);
  out.hasProgress = true;
  out.progress = kind.progressLabel;
  // When the kind matches no stored statistic, the line ends after its label instead of reading
  // past playStats.
  if (std::optional<PlayStat> stat = playStatAt(k, playStats.size()))
    out.progress += std::to_string(statValue(playStats, *stat));
  return out;
}

void TeamSelection::start() {
  PauseManagerPersistent* m = PauseManagerPersistent::Instance();
  // Sized before the buttons are made, because they are stored by index. A negative count becomes
  // 0, as the cast would turn it into a huge size.
  teamSelectButtonsArr.assign(static_cast<size_t>(std::max(numOfTeams, 0)), Ref<Button>());
  teamsArrLoc = m->teamsArr;
  if (bottomText) bottomText->text = "";
  m->myTeamIndex = readPref(pref_keys::kMyTeamIndexSaved);
  // Must be set before the buttons are made, since that loop picks this team when it reaches it.
  previouslySelectedTeam = m->myTeamIndex;
  teamSelectionButtonsInitV2();
  startRoutine(CheckForChange());
  m->checkSound(m->soundStatus);
}

Routine TeamSelection::CheckForChange() {
  return orientationWatch(&orientation, CheckDelay, {},
                          [this](const std::string& now) { onOrientation(now); });
}

void TeamSelection::onOrientation(const std::string& now) {
  // Stored first, because positionTeamButtons() chooses 8 or 4 columns from it.
  orientation = now;
  positionTeamButtons();
  if (!bottomText) return;
  const bool landscape = now == kLandscape;
  if (RectTransform* rt = bottomText->gameObject().getComponent<RectTransform>())
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, landscape ? 400.0f : 200.0f);
  bottomText->alignment = landscape ? TextAlignment::BottomCenter : TextAlignment::TopCenter;
}

void TeamSelection::teamSelectionButtonsInitV2() {
  if (!teamSelectButton) return;
  // Stops at the shorter of the two counts; slots beyond the table keep their empty references.
  for (int i = 0; i < numOfTeams && i < static_cast<int>(teamsArrLoc.size()); ++i) {
    const TeamRow& row = teamsArrLoc[static_cast<size_t>(i)];
    GameObject& clone = world().instantiate(teamSelectButton->gameObject());
    clone.transform().localPosition = {0.0f, 0.0f, 0.0f};
    // The glm constructor takes w first, so this is no rotation.
    clone.transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    teamSelectButtonClone = Ref<Button>(clone.getComponent<Button>());

    std::vector<RawImage*> images = clone.getComponentsInChildren<RawImage>(true);
    const std::string& availability = column(row, kTeamAvailabilityColumn);
    // The order of images in the template matters: the first takes the flag, the second, if there
    // is one, is switched on for a locked team.
    if (!images.empty()) {
      images[0]->texture = Resources::load<Texture>("Flags/" + std::to_string(i));
      if (availability == "Locked") {
        images[0]->color = kLockedTint;
        if (images.size() > 1) images[1]->setEnabled(true);
      }
    }

    teamButtonScript = Ref<TeamButton>(clone.getComponent<TeamButton>());
    if (teamButtonScript) {
      teamButtonScript->buttonID = i;
      teamButtonScript->availability = availability;
      if (teamButtonScript->teamName) teamButtonScript->teamName->text = teamDisplayName(teamsArrLoc, i);
    }

    Ref<TeamSelection> self(this);
    if (teamSelectButtonClone) {
      teamSelectButtonClone->onClick.addListener([self, i] {
        if (self) self->PickTeam(i);
      });
      // The saved team goes through the same path as a tap, so the texts and the next button match
      // it from the start.
      if (i == previouslySelectedTeam) {
        teamSelectButtonClone->select();
        PickTeam(i);
      }
    }
    teamSelectButtonsArr[static_cast<size_t>(i)] = teamSelectButtonClone;
  }
}

void TeamSelection::positionTeamButtons() {
  const ButtonGridLayout grid =
      arrangeButtonGrid(canvas.get(), teamSelectButton.get(), teamSelectButtonsArr, topText.get(),
                        orientation == kLandscape ? 8 : 4, kGridTop, kGridRowStep);
  // The previous counts are kept in that case.
  if (grid.columns == 0) return;  // not wired yet
  numOfColumns = grid.columns;
  numOfRows = grid.rows;
}

void TeamSelection::PickTeam(int buttonID) {
  PauseManagerPersistent* m = PauseManagerPersistent::Instance();
  if (buttonID < 0 || buttonID >= static_cast<int>(m->teamsArr.size())) return;
  // Read from the manager's table, not from the copy made in start(), so a row changed there since
  // then counts at once.
  const TeamRow& row = m->teamsArr[static_cast<size_t>(buttonID)];
  if (column(row, kTeamAvailabilityColumn) == "Unlocked") {
    Log::info("Selected team ID: " + std::to_string(buttonID));
    m->myTeamIndex = buttonID;
    writePref(pref_keys::kMyTeamIndexSaved, buttonID);
    AppEnv::prefs().save();
    if (topText) topText->text = "YOU SELECTED: " + teamDisplayName(m->teamsArr, buttonID);
    if (bottomText) bottomText->text = "";
    m->NextButtonEnable(true);
    return;
  }
  // A team that is not open changes the texts alone; the chosen index and the saved preference
  // stay as they were.
  const UnlockRequirement need = unlockRequirement(row, m->playStats);
  if (topText) topText->text = need.headline;
  if (need.hasProgress && bottomText) bottomText->text = need.progress;
}

}  // namespace sh
