/*
 * Pure functions: each answer depends on the arguments alone, so callers keep the score, streak
 * and shot number and pass them in. Shots are numbered from zero throughout, which is why the last
 * shot of a block is blockLength - 1.
 */
#include "game/match/penalty_rules.h"

#include <array>
#include <utility>

namespace sh::penalty {

int streakAtShotStart(int consecutiveSaves) {
  return consecutiveSaves > 2 ? 0 : consecutiveSaves;
}

bool startsBlock(int shotNum, int blockLength) {
  // The length is tested first, so that a zero length answers false and never reaches the modulo.
  return blockLength > 0 && shotNum % blockLength == 0;
}

Announcement announcementAtSetUp(int shotNum, int blockLength, int ourGoals, int opponentGoals) {
  // Shot 0 also opens a block on a level score, so it has to be answered before the sudden-death
  // test.
  if (shotNum == 0) return {"GET READY", false};
  const bool firstToScore = startsBlock(shotNum, blockLength) && ourGoals == opponentGoals;
  return {firstToScore ? "FIRST TO SCORE, WINS!" : "", true};
}

ShotsLeftGauge shotsLeftGauge(int shotNum, float startNumOfShots, bool outcomeCounted) {
  ShotsLeftGauge g;
  if (!(startNumOfShots > static_cast<float>(shotNum))) return g;
  g.regular = true;
  // With 10 shots, shot 6 leaves 4 and turns orange; shot 9 leaves 1 and turns red, then 0 once
  // its outcome is counted.
  g.left = static_cast<int>(startNumOfShots) - shotNum - (outcomeCounted ? 1 : 0);
  g.fill = static_cast<float>(g.left) / startNumOfShots;
  if (g.left <= 1)
    g.colour = ShotsLeftGauge::Colour::Red;
  else if (g.left <= 4)
    g.colour = ShotsLeftGauge::Colour::Orange;
  return g;
}

float kickStrength(int gameLevel) {
  return 8.0f + 1.1f * static_cast<float>(gameLevel);
}

glm::vec3 kickDirection(const glm::vec3& aim, const glm::vec3& ball) {
  return {aim.x - ball.x + 0.1f * aim.x, aim.y - ball.y + 1.1f, aim.z - ball.z};
}

Placement placeAroundSpot(float spotX, float spotZ) {
  return {spotX - 1.5f, spotZ - 3.0f, spotX + 4.0f, spotZ + 3.0f, spotX - 4.0f, spotZ + 3.0f};
}

bool goalCounts(bool missedThisShot) {
  return !missedThisShot;
}

bool soundsRebound(float velocityZ, bool goalScoredInThisShot, bool missedSoundPlayed, bool ballKicked) {
  return velocityZ < 0.0f && !goalScoredInThisShot && !missedSoundPlayed && ballKicked;
}

ContactEffect contactEffect(std::string_view tag) {
  static constexpr std::array<std::pair<std::string_view, ContactEffect>, 5> kByTag{{
      {"goalBar", ContactEffect::BarSound},
      {"Glove", ContactEffect::GloveSound},
      {"Net", ContactEffect::StopDead},
      {"Wall", ContactEffect::DriftBack},
      {"Floor", ContactEffect::FloorSound},
  }};
  for (const auto& [t, effect] : kByTag)
    if (t == tag) return effect;
  return ContactEffect::None;
}

int saveReward(int gameLevel, bool caught, bool hardMode, int prizePerSaveBasic) {
  int multiplier = caught ? 2 : 1;
  if (hardMode) multiplier *= 2;
  // Level 1, caught, in hard mode with a base of 10: 1.5 * 4 * 10 = 60.
  return static_cast<int>((1.0f + 0.5f * static_cast<float>(gameLevel)) * static_cast<float>(multiplier) *
                          static_cast<float>(prizePerSaveBasic));
}

SaveCount countSave(int consecutiveSaves, bool caught, bool hardMode, int gameLevel, int prizePerSaveBasic) {
  SaveCount c;
  c.reward = saveReward(gameLevel, caught, hardMode, prizePerSaveBasic);
  c.consecutiveSaves = consecutiveSaves + (caught ? 2 : 1);
  // A catch can take the streak from 2 to 4, stepping over 3, so this cannot be a test for
  // equality.
  c.streakGoal = c.consecutiveSaves > 2;
  c.announcement = caught ? "EXTRA SAVE!" : "SAVE!";
  if (c.streakGoal) c.announcement += "\n! YOU SCORED !";
  return c;
}

int lampIndex(int shotNum, int blockLength) {
  // blockLength must not be zero here.
  return shotNum % blockLength;
}

bool isMatchOver(int shotNum, int blockLength, bool goalInThisShot, int ourGoals, int opponentGoals) {
  // With blocks of 10, shot 9 at 5-4 ends the match, while 5-5 goes on to shot 10, where a goal
  // ends it.
  return (shotNum >= blockLength && goalInThisShot) ||
         (shotNum == blockLength - 1 && ourGoals != opponentGoals);
}

}  // namespace sh::penalty
