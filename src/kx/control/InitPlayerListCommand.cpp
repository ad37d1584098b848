#include "kx/control/InitPlayerListCommand.h"

#include <algorithm>
#include <cmath>

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/NewsUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VOUtil.h"
#include "kx/view/state/GameMediator.h"
#include "runtime/mvc/Facade.h"

namespace {

// The records of a list in order; a map of records in ascending key order (numeric keys by
// value), since a map's own order is whatever the server's encoder chose.
std::vector<rt::Value> records(const rt::Value& v) {
  if (v.isArray() && v.asArray()->assoc.empty()) return v.asArray()->dense;
  if (v.isVector()) return v.values();
  if (!v.isMap()) return {};
  std::vector<std::pair<std::string, rt::Value>> entries;
  v.forEach([&](const std::string& k, const rt::Value& e) { entries.emplace_back(k, e); });
  auto number = [](const std::string& k) { return rt::parseNumber(k); };
  std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
    double x = number(a.first), y = number(b.first);
    bool nx = std::isnan(x), ny = std::isnan(y);
    if (!nx && !ny) return x < y;
    if (nx != ny) return !nx;  // numeric keys first
    return a.first < b.first;
  });
  std::vector<rt::Value> out;
  out.reserve(entries.size());
  for (auto& [k, e] : entries) out.push_back(std::move(e));
  return out;
}

template <class T>
void fillList(VOList<T>& list, const rt::Value& data, const char* key) {
  VOList<T> fresh;
  for (const rt::Value& e : records(data.get(key))) fresh.push_back(std::make_shared<T>(VOUtil::getVO<T>(e)));
  // A new list object: screens holding the old one keep its contents.
  list = std::move(fresh);
}

}  // namespace

void InitPlayerListCommand::fill(UserProxy& user, const rt::Value& data) {
  fillList(user.actorList, data, "actor_list");
  fillList(user.directorList, data, "director_list");
  fillList(user.playbroadcastList, data, "film_broadcast");
  fillList(user.filmList, data, "film_list");
  fillList(user.filmProduceList, data, "film_produce");
  fillList(user.playerSellList, data, "film_sell");
  fillList(user.itemList, data, "item_list");
  fillList(user.newsList, data, "news_list");
  // Counters are read from its "update_op"; without one they stay as they are.
  user.op(data.get("player_op"));
  fillList(user.questList, data, "quest_list");
  fillList(user.scenaristList, data, "scenarist_list");
  fillList(user.searchList, data, "search_list");
  fillList(user.searcherList, data, "searcher_list");
  rt::Value start = data.get("server_start");
  if (!start.isUndefined()) NewsUtil::serverStart = start.toInt64();
  fillList(user.workList, data, "work_list");
  fillList(user.resultList, data, "result_list");
}

void InitPlayerListCommand::execute(const rt::Notification& note) {
  const rt::Value& body = note.getBody().value();
  bool toGame = body.isBool() && body.toBool();
  rt::Facade* f = facade();
  if (!AppUtil::AMF) return;
  AppUtil::AMF->open(
      "Vr_player.get_player_init", {},
      [f, toGame](const rt::Value& data) {
        auto user = f ? f->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
        if (!user) return;
        fill(*user, data);
        if (toGame) {
          f->sendNotification(Notis::STATE_CHANGE, std::make_shared<GameMediator>());
        } else {
          f->sendNotification(Notis::UPDATE_USER_INFO);
        }
      },
      [f, toGame](const rt::Value&) {
        // The envelope has shown the server's message. A player waiting on the loading screen would
        // wait for ever: back to the sign-in, as a failed player call does.
        if (toGame && f) f->sendNotification(Notis::EXIT_LOGIN);
      });
}
