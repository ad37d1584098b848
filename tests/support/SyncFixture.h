#pragma once
// A facade with a player model, the update and start-of-game commands, a game connection
// answered by the test, a quest table, and a log of the notifications the model's screens hear.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/control/InitPlayerListCommand.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/view/state/GameMediator.h"
#include "runtime/io/LocalStorage.h"
#include "runtime/mvc/Facade.h"
#include "support/FakeTransport.h"
#include "support/NotificationRecorder.h"
#include "support/TempDir.h"
#include "support/Values.h"

namespace kxsync {

using kxtest::list;
using kxtest::obj;

// What the model's screens hear, one line each: the name, then the quest a screen request
// carries or the game state a state change makes current.
inline std::string describe(const rt::Notification& n) {
  std::string line = n.getName();
  if (auto req = n.getBody().get<ScreenRequest>()) {
    if (auto q = req->data.get<QuestVO>()) line += " " + n.getType() + " " + std::to_string(q->quest_id);
  }
  if (n.getBody().is<GameMediator>()) line += " GameMediator";
  return line;
}

class Fixture : public testing::Test {
 protected:
  void SetUp() override {
    AppUtil::reset();
    facade = std::make_unique<rt::Facade>();
    facade->registerCommand<UpdateUserCommand>(Notis::AMF_CMD_UPDATE);
    facade->registerCommand<InitPlayerListCommand>(InitPlayerListCommand::NAME);
    user = std::make_shared<UserProxy>(obj({{"player_id", 42}}));
    facade->registerProxy(user);
    using U = UpdateUserCommand;
    auto recorder = std::make_shared<kxtest::NotificationRecorder>(std::vector<std::string>{
        U::UPDATE_USRE_INFO, U::UPDATE_ACTOR_LIST, U::UPDATE_DIRECTOR_LIST, U::UPDATE_SCENARIST_LIST,
        U::UPDATE_SEARCHER_LIST, U::UPDATE_SEARCH_LIST, U::UPDATE_FILM_LIST, U::UPDATE_QUEST_LIST, U::UIDATE_ITEM_LIST,
        U::UPDATE_RESULT_LIST, UserProxy::LEFT_SHOW_INFO, Notis::UI_SHOW, Notis::STATE_CHANGE,
        Notis::UPDATE_USER_INFO});
    recorder->keep = false;
    recorder->onHeard = [this](const rt::Notification& n) { log.push_back(describe(n)); };
    facade->registerMediator(recorder);
    AppUtil::AMF = std::make_shared<AMFConnect>("http://game", std::make_unique<kxtest::FakeTransport>(sent));
    // Quest rows: 120101 to 120103 need 5; 120102 and 120103 open with a dialogue.
    rt::Value quests = rt::Value::object();
    for (int id : {120101, 120102, 120103, 220101}) {
      quests.set(std::to_string(id),
                 obj({{"quest_id", id}, {"condition_need", 5}, {"dialogue", id == 120101 ? 0 : 1}}));
    }
    AppUtil::db = DBUtil::fromRaw({{"quest", quests}});
    AppUtil::storage = std::make_shared<rt::LocalStorage>(dir / "storage.json");
  }
  void TearDown() override {
    AppUtil::reset();
    facade.reset();
  }

  void update(const rt::Value& block) { facade->sendNotification(Notis::AMF_CMD_UPDATE, block); }
  void answer(std::size_t i, const rt::Value& reply) { sent.at(i).handlers.onResult(reply); }

  std::unique_ptr<rt::Facade> facade;
  std::shared_ptr<UserProxy> user;
  std::vector<std::string> log;
  std::vector<kxtest::FakeTransport::Sent> sent;
  kxtest::TempDir dir;
};

}  // namespace kxsync
