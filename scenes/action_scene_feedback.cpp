// What the match shows about a penalty beyond its outcome: the grade of the dive.
#include "content/pitch_layout.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/match/action_manager.h"
#include "game/match/dive_read.h"
#include "game/match/goalkeeper.h"
#include "scenes/action_scene_parts.h"

namespace sh::action {

void buildFeedback(World& world, Scene& s, ActionManager& director) {
  GameObject& o = world.createObject("DiveRead");
  DiveRead& read = o.addComponent<DiveRead>();
  read.director = director;
  read.ball = s.ball ? s.ball->getComponent<Rigidbody>() : nullptr;
  read.keeper = s.keeper ? s.keeper->getComponent<Goalkeeper>() : nullptr;
  read.diveMarker = world.find("GoalieTarget");
  read.gradeLabel = s.diveGrade;
  read.goalLineZ = content::kGoalLineZ;
}

}  // namespace sh::action
