#pragma once
// Applies the update block of a successful game reply to the player model: the company record,
// the counters, and the changed records of nine lists, merged by serial (quests by quest id),
// new ones appended, none removed; a list notification after each part. Quests that the server
// reports as complete are then submitted, and after a submission the next quest is shown.
//
// A record without its serial is refused rather than appended: nothing could ever match it
// again, so each copy would be one more row. And what one block may add is bounded, since a
// short reply of references could otherwise grow the model without end.

#include <cstddef>
#include <string>

#include "runtime/core/Value.h"
#include "runtime/mvc/SimpleCommand.h"

class UserProxy;
namespace rt {
class Facade;
}

class UpdateUserCommand : public rt::SimpleCommand {
 public:
  static constexpr const char* UPDATE_USRE_INFO = "UPDATE_USRE_INFO";
  static constexpr const char* UPDATE_ACTOR_LIST = "UPDATE_ACTOR_LIST";
  static constexpr const char* UPDATE_DIRECTOR_LIST = "UPDATE_DIRECTOR_LIST";
  static constexpr const char* UPDATE_SCENARIST_LIST = "UPDATE_SCENARIST_LIST";
  static constexpr const char* UPDATE_SEARCHER_LIST = "UPDATE_SEARCHER_LIST";
  static constexpr const char* UPDATE_SEARCH_LIST = "UPDATE_SEARCH_LIST";
  static constexpr const char* UPDATE_FILM_LIST = "UPDATE_FILM_LIST";
  static constexpr const char* UPDATE_QUEST_LIST = "UPDATE_QUEST_LIST";
  static constexpr const char* UIDATE_ITEM_LIST = "UIDATE_ITEM_LIST";
  static constexpr const char* UPDATE_RESULT_LIST = "UPDATE_RESULT_LIST";

  // Local storage: the player id followed by "_quest_skip" once the story is skipped.
  static constexpr const char* USER_QUEST_SKIP = "user_quest_skip";
  static constexpr const char* QUEST_SKIP_SUFFIX = "_quest_skip";
  // Quests from this id on never open a quest screen from here.
  static constexpr int LAST_QUEST_ID = 220101;
  static constexpr const char* UIQUESTTALK_NAME = "UIQuestTalk";
  static constexpr const char* UIQUESTACCEPT_NAME = "UIAcceptTask";

  // The most records one update block may add to the model. One call changes a few records.
  static constexpr std::size_t MAX_ADDED_RECORDS = 1000;

  void execute(const rt::Notification& note) override;

  // The block's merge into `user`, with its notifications sent through `facade` (or none). A
  // block that would add more than MAX_ADDED_RECORDS changes nothing and gives false.
  static bool merge(UserProxy& user, const rt::Value& block, rt::Facade* facade);
  // The records the block would add to `user`, counted up to one past MAX_ADDED_RECORDS.
  static std::size_t additions(const UserProxy& user, const rt::Value& block);
  // Whether the block stays within the bound for the model registered with `facade` (without
  // one, nothing would be added). The reply envelope fails a reply whose block does not.
  static bool admits(rt::Facade* facade, const rt::Value& block);
  // After a submission: the first quest not yet accepted is brought to the player.
  static void showNextQuest(rt::Facade* facade);

 private:
  static void submitCompleted(const rt::Value& quests, rt::Facade* facade);
};
