/*
 * Gives tests a way to play the server's side of a sync: update() sends a block through the facade
 * to the commands, the calls they make collect in sent, and answer() delivers a reply to one of
 * them. What the screens would hear is written to log as plain lines that a test can compare.
 * SetUp() builds everything anew per test, and TearDown() drops the global services and the facade
 * while the vectors they write into still exist.
 */
#pragma once
// A facade with a player model, the update and start-of-game commands, a game connection
// answered by the test, a quest table, and a log of the notifications the model's screens hear.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kx/base/net/AMFConnect.h"
#include "kx/control/InitPlayerListCommand.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/view/layer/ScreenClass.h"
#include "kx/view/state/GameMediator.h"
#include "runtime/io/LocalStorage.h"
#include "runtime/mvc/Facade.h"
#include "unit/kx/base/net/FakeTransport.h"

namespace kxsync {

inline rt::Value obj(std::initializer_list<std::pair<std::string_view, rt::Value>> members) {
  rt::Value o = rt::Value::object();
  for (const auto& [k, v] : members) o.set(k, v);
  return o;
}
inline rt::Value list(std::vector<rt::Value> items) { return rt::Value::array(std::move(items)); }

// Writes into a log it does not own, so the log must outlive the facade that holds this mediator.
class Recorder : public rt::Mediator {
 public:
  explicit Recorder(std::vector<std::string>& log) : rt::Mediator("Recorder"), log_(log) {}
  std::vector<std::string> listNotificationInterests() const override {
    using U = UpdateUserCommand;
    return {U::UPDATE_USRE_INFO,     U::UPDATE_ACTOR_LIST,   U::UPDATE_DIRECTOR_LIST,   U::UPDATE_SCENARIST_LIST,
            U::UPDATE_SEARCHER_LIST, U::UPDATE_SEARCH_LIST,  U::UPDATE_FILM_LIST,       U::UPDATE_QUEST_LIST,
            U::UIDATE_ITEM_LIST,     U::UPDATE_RESULT_LIST,  UserProxy::LEFT_SHOW_INFO, Notis::UI_SHOW,
            Notis::STATE_CHANGE,     Notis::UPDATE_USER_INFO};
  }
  void handleNotification(const rt::Notification& n) override {
    std::string line = n.getName();
    // A screen request that carries a quest adds the screen's name and the quest id, for example
    // the UI_SHOW name followed by " UIQuestTalk 120102". Requests with other data log the bare
    // name.
    if (auto req = n.getBody().get<ScreenRequest>()) {
      if (auto q = req->data.get<QuestVO>()) line += " " + n.getType() + " " + std::to_string(q->quest_id);
    }
    if (n.getBody().is<GameMediator>()) line += " GameMediator";
    log_.push_back(line);
  }

 private:
  std::vector<std::string>& log_;
};

class Fixture : public testing::Test {
 protected:
  void SetUp() override {
    // AppUtil is global, so anything an earlier test left there is dropped before the new services
    // go in.
    AppUtil::reset();
    facade = std::make_unique<rt::Facade>();
    facade->registerCommand<UpdateUserCommand>(Notis::AMF_CMD_UPDATE);
    facade->registerCommand<InitPlayerListCommand>(InitPlayerListCommand::NAME);
    // Stored settings can depend on this id: the story-skip text used by the quest tests begins
    // with 42.
    user = std::make_shared<UserProxy>(obj({{"player_id", 42}}));
    facade->registerProxy(user);
    facade->registerMediator(std::make_shared<Recorder>(log));
    // The transport records each call in sent and answers nothing by itself. A call stays open
    // until the test answers it.
    AppUtil::AMF = std::make_shared<AMFConnect>("http://game", std::make_unique<FakeTransport>(sent));
    // Quest rows: 120101 to 120103 need 5; 120102 and 120103 open with a dialogue.
    rt::Value quests = rt::Value::object();
    // condition_need is the goal that a quest's condition_finish is measured against. 120101 is
    // the one row of the 1201 group without a dialogue.
    for (int id : {120101, 120102, 120103, 220101}) {
      quests.set(std::to_string(id),
                 obj({{"quest_id", id}, {"condition_need", 5}, {"dialogue", id == 120101 ? 0 : 1}}));
    }
    AppUtil::db = DBUtil::fromRaw({{"quest", quests}});
    storagePath = std::filesystem::temp_directory_path() /
                  ("kx_sync_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".json");
    // The name comes from the fixture's address, which can recur in a later run, so a leftover
    // file must not be read as this test's storage.
    std::filesystem::remove(storagePath);
    AppUtil::storage = std::make_shared<rt::LocalStorage>(storagePath);
  }
  void TearDown() override {
    AppUtil::reset();
    facade.reset();
    std::filesystem::remove(storagePath);
  }

  void update(const rt::Value& block) { facade->sendNotification(Notis::AMF_CMD_UPDATE, block); }
  // Replies to the call at index i, counted from 0 in the order of sending. at() throws if no such
  // call was made.
  void answer(std::size_t i, const rt::Value& reply) { sent.at(i).handlers.onResult(reply); }

  std::unique_ptr<rt::Facade> facade;
  std::shared_ptr<UserProxy> user;
  std::vector<std::string> log;
  std::vector<FakeTransport::Sent> sent;
  std::filesystem::path storagePath;
};

}  // namespace kxsync
