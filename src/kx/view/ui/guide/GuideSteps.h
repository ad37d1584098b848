#pragma once
// The step lists of the tutorial quests that have a guide, as data. A step's control lies on
// the accept panel for the first step and on the previous step's `next` for every other.
// `next` is a screen's NAME, or "mainIconPanel" / "timePanel" for the top bar's icon bar and
// countdown panel, whose mediator names are generated and looked up when a list is made.

#include <span>

struct GuideStep {
  enum class Action { None, LockMainIcon, UnlockMainIcon, GuideEnd };

  const char* target;
  const char* key;  // of the language file "guide"
  int side;         // GuidelVO::L or GuidelVO::R
  const char* next = nullptr;
  Action start = Action::None;
  Action end = Action::None;
  const char* waits = nullptr;
};

namespace GuideSteps {

constexpr const char* ICON_BAR = "mainIconPanel";
constexpr const char* COUNTDOWN = "timePanel";

// The steps of a quest's guide; empty for a quest without one.
std::span<const GuideStep> of(int questId);
// The quests that have a guide, in id order.
std::span<const int> quests();

}  // namespace GuideSteps
