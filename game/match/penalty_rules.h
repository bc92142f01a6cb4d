#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

namespace sh::penalty {

// The rules of a penalty and of the shoot-out as plain decisions; the director and the ball ask
// them and apply the answers to the scene and the game record.

/// Regular shots of a match, also the length of a block of result lamps.
inline constexpr int kRegularShots = 10;

// --- Set-up of a shot ---------------------------------------------------------------------------

/// A streak that scored a goal last shot starts again; one or two saves carry over.
int streakAtShotStart(int consecutiveSaves);

/// Shots 0, 10, 20, ... open a block of lamps, which starts empty.
bool startsBlock(int shotNum, int blockLength);

struct Announcement {
  const char* text;
  /// Shot 0 keeps the subtitle the scene gives it; every later shot empties it.
  bool clearSubtitle;
};
/// "GET READY" at shot 0, "FIRST TO SCORE, WINS!" when a block starts on a level score.
Announcement announcementAtSetUp(int shotNum, int blockLength, int ourGoals, int opponentGoals);

struct ShotsLeftGauge {
  enum class Colour { AsInTheScene, Orange, Red };
  /// False in sudden death: no number and no gauge.
  bool regular = false;
  int left = 0;
  float fill = 0.0f;
  Colour colour = Colour::AsInTheScene;
};
/// Once the shot's outcome is counted, that shot is no longer among those to come: the tenth
/// leaves the gauge empty.
ShotsLeftGauge shotsLeftGauge(int shotNum, float startNumOfShots, bool outcomeCounted = false);

// --- The ball -----------------------------------------------------------------------------------

/// Size of the kick impulse: later rounds kick harder.
float kickStrength(int gameLevel);

/// The kick's direction before normalising: it overshoots the aim sideways by a tenth of the aim's
/// distance from the centre line and is lifted by 1.1.
glm::vec3 kickDirection(const glm::vec3& aim, const glm::vec3& ball);

/// Where the taker and the defenders stand around the spot (x and z; each keeps its own height).
struct Placement {
  float takerX, takerZ;
  float defender1X, defender1Z;
  float defender2X, defender2Z;
};
Placement placeAroundSpot(float spotX, float spotZ);

/// A goal counts until the save has been counted.
bool goalCounts(bool missedThisShot);

/// A kicked ball coming back (off the keeper, the bar or a wall) sounds once, unless it scored.
bool soundsRebound(float velocityZ, bool goalScoredInThisShot, bool missedSoundPlayed, bool ballKicked);

enum class ContactEffect { None, BarSound, GloveSound, StopDead, DriftBack, FloorSound };
/// What a collision with an object of `tag` does, once per contact point.
ContactEffect contactEffect(std::string_view tag);

// --- The outcome --------------------------------------------------------------------------------

/// Credits for a save: more in later rounds, twice for a catch and twice again in hard mode;
/// computed in single precision and truncated, as the credits always have been.
int saveReward(int gameLevel, bool caught, bool hardMode, int prizePerSaveBasic);

struct SaveCount {
  int reward = 0;
  /// The streak after this save: a catch counts twice.
  int consecutiveSaves = 0;
  /// Three saves in a row score a goal for the player's side.
  bool streakGoal = false;
  std::string announcement;
};
SaveCount countSave(int consecutiveSaves, bool caught, bool hardMode, int gameLevel, int prizePerSaveBasic);

/// The result lamp of shot n: its place in its block.
int lampIndex(int shotNum, int blockLength);

/// Decided after the tenth shot on unequal goals, or by any goal in sudden death; never earlier.
/// Otherwise the next shot follows.
bool isMatchOver(int shotNum, int blockLength, bool goalInThisShot, int ourGoals, int opponentGoals);

}  // namespace sh::penalty
