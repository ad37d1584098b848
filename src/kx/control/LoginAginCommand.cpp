#include "kx/control/LoginAginCommand.h"

#include "kx/base/net/AMFConnect.h"
#include "kx/base/net/AMFOper.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VOUtil.h"
#include "kx/view/state/LoadingMediator.h"
#include "runtime/mvc/Facade.h"

std::weak_ptr<AMFOper> LoginAginCommand::current_;

bool LoginAginCommand::running() {
  // A call dropped with its connection never answers; it no longer counts once released.
  auto op = current_.lock();
  return op && !op->finished();
}

void LoginAginCommand::execute(const rt::Notification&) {
  rt::Facade* f = facade();
  if (!f || !AppUtil::AMF || running()) return;
  // Without a player of this sign-in there is nothing to renew: the failed call's own failure
  // handling takes the player back.
  auto user = f->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  if (!user || LoadingMediator::awaitingPlayer()) return;

  std::weak_ptr<AMFConnect> connection = AppUtil::AMF;
  auto fail = [f](const rt::Value&) {
    current_.reset();
    f->sendNotification(Notis::EXIT_LOGIN);
  };
  auto reload = [f, fail, connection](const rt::Value&) {
    auto amf = connection.lock();
    if (!amf) return;
    current_ = amf->open(
        "Vr_player.get_player_info", {},
        [f](const rt::Value& data) {
          current_.reset();
          auto u = f->retrieveProxyAs<UserProxy>(UserProxy::NAME);
          if (!u) return;
          u->reset();
          VOUtil::copy(data, u->userVO());
          VOUtil::copy(data, u->playerVO);
          LoadingMediator::next(*f, *u, false);
        },
        fail);
  };
  const UserVO& account = user->userVO();
  current_ = AppUtil::AMF->open("Vr_player.login_by_session",
                                {rt::Value(account.player_id), rt::Value(account.login_session)}, reload, fail);
}
