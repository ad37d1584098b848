#include "kx/view/state/LoadingMediator.h"

#include "kx/base/manage/ILoaderManager.h"
#include "kx/base/manage/LoadCache.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/VOUtil.h"
#include "kx/view/ui/system/UIAnimation.h"
#include "runtime/mvc/Facade.h"

const LoadingMediator* LoadingMediator::awaiting_ = nullptr;

namespace {
// The empty store put in place of an archive that could not be read, so that screens reading a
// table find empty tables rather than none; the next loading tries the archive again.
std::weak_ptr<DBUtil> emptyDB;

bool needDB() { return !AppUtil::db || AppUtil::db == emptyDB.lock(); }
}  // namespace

LoadingMediator::LoadingMediator() : rt::Mediator(NAME, std::make_shared<LoadingState>()) {}

LoadingMediator::~LoadingMediator() {
  if (awaiting_ == this) awaiting_ = nullptr;
}

bool LoadingMediator::awaitingPlayer() { return awaiting_ != nullptr; }

void LoadingMediator::onRegister() {
  step = 0;
  max = 1;  // the closing check below
  rhand = [this] { complete(); };
  awaiting_ = this;
  std::weak_ptr<int> alive = alive_;

  ++max;
  if (AppUtil::AMF) {
    AppUtil::AMF->open(
        "Vr_player.get_player_info", {},
        [this, alive](const rt::Value& data) {
          if (!alive.expired()) playerRhand(data);
        },
        [this, alive](const rt::Value&) {
          if (alive.expired() || failed_) return;
          // The envelope has shown the server's message; back to the sign-in.
          failed_ = true;
          if (facade()) facade()->sendNotification(Notis::EXIT_LOGIN);
        },
        false);
  } else {
    failed_ = true;
    AppUtil::log("loading without a game connection");
  }

  loadLang("ui");
  loadLang("guide");
  if (needDB()) loadDB();
  addStep();
}

void LoadingMediator::onRemove() {
  if (awaiting_ == this) awaiting_ = nullptr;
  // Answers still on their way find the state gone.
  alive_ = std::make_shared<int>(0);
  rhand = nullptr;
}

void LoadingMediator::loadLang(const char* name) {
  ++max;
  if (!AppUtil::load) {
    addStep();
    return;
  }
  std::weak_ptr<int> alive = alive_;
  std::string base = name;
  AppUtil::load->loadByteArray(
      VOUtil::getLangPath(base),
      [this, alive, base](const LoadVOPtr& vo) {
        if (alive.expired()) return;
        if (AppUtil::load) AppUtil::load->cache().removeCache(vo->url);
        if (AppUtil::lang) AppUtil::lang->add(base, vo->text());
        addStep();
      },
      [this, alive](const LoadVOPtr&) {
        // Its references resolve to themselves.
        if (!alive.expired()) addStep();
      });
}

void LoadingMediator::loadDB() {
  ++max;
  if (!AppUtil::load) {
    addStep();
    return;
  }
  std::weak_ptr<int> alive = alive_;
  auto fallBack = [] {
    if (AppUtil::db) return;
    std::shared_ptr<DBUtil> empty = DBUtil::fromRaw({});
    emptyDB = empty;
    AppUtil::db = std::move(empty);
  };
  AppUtil::load->loadByteArray(
      VOUtil::getDBPath(),
      [this, alive, fallBack](const LoadVOPtr& vo) {
        // The store is kept for the run even if this state has gone meanwhile.
        if (AppUtil::load) AppUtil::load->cache().removeCache(vo->url);
        if (rt::ByteArray* bytes = vo->byteArray(); bytes && needDB()) {
          AppUtil::db = DBUtil::init(bytes->bytes);
          emptyDB.reset();
        } else {
          AppUtil::log("table archive without bytes");
          fallBack();
        }
        if (!alive.expired()) addStep();
      },
      [this, alive, fallBack](const LoadVOPtr&) {
        AppUtil::log("table archive failed");
        fallBack();
        if (!alive.expired()) addStep();
      });
}

void LoadingMediator::playerRhand(const rt::Value& data) {
  rt::Facade* f = facade();
  if (!f) return;
  auto user = f->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  if (user) {
    // Another sign-in of this run, perhaps with another account: nothing of the last player
    // may remain, so the records start afresh before the reply fills them. The month's bought
    // quotas stay only for the same player, as a reply may not name them again.
    if (data.get("player_id").toInt() != user->userVO().player_id) user->clearCounters();
    user->reset();
    user->userVO() = UserVO{};
    user->playerVO = PlayerVO{};
    user->triggerList.clear();
    user->searchableEpicList.clear();
    VOUtil::copy(data, user->userVO());
    VOUtil::copy(data, user->playerVO);
  } else {
    user = std::make_shared<UserProxy>(data);
    f->registerProxy(user);
  }
  userProxy = user;
  user->talkList.clear();
  user->filmCon = 0;
  if (awaiting_ == this) awaiting_ = nullptr;
  addStep();
}

void LoadingMediator::addStep() {
  ++step;
  if (auto v = view()) v->percent(max > 0 ? static_cast<double>(step) / max : 1.0);
  if (step == max && rhand) {
    auto done = std::move(rhand);
    rhand = nullptr;
    done();
  }
}

void LoadingMediator::complete() {
  // A failed player call has already sent the player back; without a player nothing follows.
  if (failed_ || !userProxy || !facade()) return;
  next(*facade(), *userProxy, true);
}

void LoadingMediator::next(rt::Facade& facade, const UserProxy& user, bool toGame) {
  if (user.playerVO.player_name.empty()) {
    facade.sendNotification(Notis::UI_SHOW, ScreenClass::body<UIAnimation>(rt::Value(1)), UIAnimation::NAME);
  } else if (user.playerVO.company_name.empty()) {
    facade.sendNotification(Notis::UI_SHOW, ScreenClass::body<UIAnimation>(rt::Value(2)), UIAnimation::NAME);
  } else {
    facade.sendNotification(INIT_PLAYER_LIST, rt::Value(toGame));
  }
}
