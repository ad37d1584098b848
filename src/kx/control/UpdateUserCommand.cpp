/*
 * Takes the update block from a notification's body and writes it into the player model: bound
 * check first, then player record, counters and keyed lists. The table in eachPart() drives both
 * the counting pass and the merging pass, so the two look at the same keys and lists. Both passes
 * share one set of serial indexes that outlives the command. Quest submission follows only an
 * accepted merge, and its successful replies lead to showNextQuest(), which reads the model as it
 * is by then.
 */
#include "kx/control/UpdateUserCommand.h"

#include <cmath>
#include <unordered_set>

#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/control/SerialIndex.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/VOUtil.h"
#include "runtime/core/Log.h"
#include "runtime/io/LocalStorage.h"
#include "runtime/mvc/Facade.h"

namespace {

// Does nothing without a facade, which lets merge() run silently on a model.
void notify(rt::Facade* facade, const char* name, rt::Any body = {}, std::string type = {}) {
  if (facade) facade->sendNotification(name, std::move(body), std::move(type));
}

// The element's serial when it is a whole number a record can hold.
bool serialOf(const rt::Value& element, std::string_view key, std::int32_t& out) {
  rt::Value v = element.get(key);
  if (v.isNone()) return false;
  double d = v.toNumber();
  // The range is tested before the cast, because converting a double that does not fit is
  // undefined. So 7.5 and 3000000000 are refused, while 7.0 gives 7.
  if (std::isnan(d) || d != std::trunc(d) || d < INT32_MIN || d > INT32_MAX) return false;
  out = static_cast<std::int32_t>(d);
  return true;
}

// Visits the elements of a part: a list's, or the one value that stands for a list of it.
template <class F>
void eachElement(const rt::Value& value, F&& f) {
  if (const rt::Array* a = value.asArray()) {
    for (const rt::Value& e : a->dense) f(e);
  } else if (const rt::Vector* v = value.asVector()) {
    for (const rt::Value& e : v->items) f(e);
  } else {
    // A lone record, or any other value that is neither array nor vector, is visited once as it
    // is; the visitors skip what is not a map.
    f(value);
  }
}

template <class T>
void mergeList(VOList<T>& list, SerialIndex<T>& index, std::string_view serialKey, const rt::Value& value) {
  eachElement(value, [&](const rt::Value& element) {
    // Nothing to copy from a non-record; an empty record would only show as a blank row.
    if (!element.isMap()) return;
    std::int32_t serial = 0;
    if (!serialOf(element, serialKey, serial)) {
      rt::logLine("CMD，返回中的数据没有" + std::string(serialKey));
      return;
    }
    // Looked up again for each element, so a record appended a moment ago is found: two elements
    // with the new serial 5 give one row, the second copied over the first.
    std::size_t p = index.find(list, serial);
    if (p != SerialIndex<T>::npos) {
      // Writes into the existing object, so holders of the shared pointer see the new fields and
      // the record keeps its position.
      rt::copyFields(element, *list[p]);
    } else {
      list.push_back(std::make_shared<T>(VOUtil::getVO<T>(element)));
    }
  });
}

// How many records merging `value` would append: distinct serials the list does not hold.
template <class T>
std::size_t countNew(const VOList<T>& list, SerialIndex<T>& index, std::string_view serialKey, const rt::Value& value,
                     std::size_t limit) {
  std::unordered_set<std::int32_t> fresh;
  eachElement(value, [&](const rt::Value& element) {
    std::int32_t serial = 0;
    // Stops looking once the count is one past the limit, which is enough to tell that the bound
    // is broken.
    if (fresh.size() > limit || !element.isMap() || !serialOf(element, serialKey, serial)) return;
    // The set mirrors what merging would do with repeats: unknown serials 5, 5 and 6 count as 2.
    if (index.find(list, serial) == SerialIndex<T>::npos) fresh.insert(serial);
  });
  return fresh.size();
}

// One index per list, kept between updates.
struct Indexes {
  SerialIndex<ActorVO> actor{&ActorVO::actor_sn};
  SerialIndex<DirectorVO> director{&DirectorVO::director_sn};
  SerialIndex<ScenaristVO> scenarist{&ScenaristVO::scenarist_sn};
  SerialIndex<SearcherVO> searcher{&SearcherVO::searcher_sn};
  SerialIndex<SearchVO> search{&SearchVO::search_sn};
  SerialIndex<FilmVO> film{&FilmVO::film_sn};
  SerialIndex<QuestVO> quest{&QuestVO::quest_id};
  SerialIndex<ItemVO> item{&ItemVO::item_sn};
  SerialIndex<ResultVO> result{&ResultVO::result_sn};
};

// One set for the whole process, whichever model is passed in. That works because find() checks
// the index against the given list and rebuilds it when they differ.
Indexes& indexes() {
  static Indexes i;
  return i;
}

template <class T>
void part(const rt::Value& block, const char* key, VOList<T>& list, SerialIndex<T>& index, const char* serialKey,
          const char* notice, rt::Facade* facade) {
  rt::Value value = block.get(key);
  // An absent key leaves the list alone and sends no notice; a present one is announced even if no
  // record changed.
  if (value.isUndefined()) return;
  // Only logged: a single record is still merged below.
  if (!value.isArray() && !value.isVector()) rt::logLine(std::string("CMD，返回中的数据不是Array:") + key);
  mergeList(list, index, serialKey, value);
  notify(facade, notice);
}

// The nine merged parts, in the order they merge.
template <class F>
void eachPart(UserProxy& user, F&& f) {
  using U = UpdateUserCommand;
  Indexes& ix = indexes();
  f("update_actor", user.actorList, ix.actor, "actor_sn", U::UPDATE_ACTOR_LIST);
  f("update_director", user.directorList, ix.director, "director_sn", U::UPDATE_DIRECTOR_LIST);
  f("update_scenarist", user.scenaristList, ix.scenarist, "scenarist_sn", U::UPDATE_SCENARIST_LIST);
  f("update_searcher", user.searcherList, ix.searcher, "searcher_sn", U::UPDATE_SEARCHER_LIST);
  f("update_search", user.searchList, ix.search, "search_sn", U::UPDATE_SEARCH_LIST);
  f("update_film", user.filmList, ix.film, "film_sn", U::UPDATE_FILM_LIST);
  // This key merges quest records, while execute() reads the separate key "update_quest" for
  // submissions.
  f("update_quset", user.questList, ix.quest, "quest_id", U::UPDATE_QUEST_LIST);
  f("update_items", user.itemList, ix.item, "item_sn", U::UIDATE_ITEM_LIST);
  f("update_result", user.resultList, ix.result, "result_sn", U::UPDATE_RESULT_LIST);
}

const QuestDB* questRow(std::int32_t id) {
  if (!AppUtil::db) return nullptr;
  const auto& rows = AppUtil::db->quest();
  auto it = rows.find(id);
  return it == rows.end() ? nullptr : &it->second;
}

}  // namespace

void UpdateUserCommand::execute(const rt::Notification& note) {
  rt::Facade* f = facade();
  auto user = f ? f->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  // A block that arrives before the player model exists has nothing to change.
  if (!user) return;
  const rt::Value& block = note.getBody().value();
  // A refused block also submits no quests.
  if (!merge(*user, block, f)) return;
  rt::Value quests = block.get("update_quest");
  if (!quests.isUndefined()) submitCompleted(quests, f);
}

std::size_t UpdateUserCommand::additions(const UserProxy& user, const rt::Value& block) {
  std::size_t added = 0;
  if (!block.isMap()) return 0;
  // Only looked up, never changed.
  eachPart(const_cast<UserProxy&>(user),
           [&](const char* key, auto& list, auto& index, const char* serialKey, const char*) {
             // This return also keeps the subtraction below from wrapping round, as added is at
             // most the maximum there. With 990 already counted the limit is 10, so the next part
             // can report at most 11, and 1001 is enough to refuse the block.
             if (added > MAX_ADDED_RECORDS) return;
             rt::Value value = block.get(key);
             if (!value.isUndefined()) added += countNew(list, index, serialKey, value, MAX_ADDED_RECORDS - added);
           });
  return added;
}

bool UpdateUserCommand::admits(rt::Facade* facade, const rt::Value& block) {
  auto user = facade ? facade->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  return !user || additions(*user, block) <= MAX_ADDED_RECORDS;
}

bool UpdateUserCommand::merge(UserProxy& user, const rt::Value& block, rt::Facade* facade) {
  if (!block.isMap()) return true;
  // Counted before the first write, so a refused block leaves no part half applied.
  if (additions(user, block) > MAX_ADDED_RECORDS) {
    rt::logLine("CMD，返回中的新记录过多");
    return false;
  }
  rt::Value player = block.get("update_player");
  if (!player.isUndefined()) {
    // The same fields go to both the account record and the player record, keeping the two in
    // step.
    rt::copyFields(player, user.userVO());
    rt::copyFields(player, user.playerVO);
    notify(facade, UPDATE_USRE_INFO);
  }
  // The whole block is passed, since op() picks out "update_op" itself.
  if (!block.get("update_op").isUndefined()) user.op(block);
  eachPart(user, [&](const char* key, auto& list, auto& index, const char* serialKey, const char* notice) {
    part(block, key, list, index, serialKey, notice, facade);
  });
  return true;
}

void UpdateUserCommand::submitCompleted(const rt::Value& quests, rt::Facade* facade) {
  std::vector<rt::Value> list = quests.isArray() || quests.isVector() ? quests.values() : std::vector{quests};
  for (const rt::Value& q : list) {
    QuestVO quest = VOUtil::getVO<QuestVO>(q);
    const QuestDB* row = questRow(quest.quest_id);
    // Needs status 1 and the exact count of the catalogue row: 2 finished of 3 needed is passed
    // over, and so is a quest without a row.
    if (!row || quest.status != 1 || quest.condition_finish != row->condition_need) continue;
    if (!AppUtil::AMF) continue;
    AppUtil::AMF->open("Vr_quest.finish_quest", {quest.quest_id},
                       [facade](const rt::Value&) { showNextQuest(facade); });
  }
}

void UpdateUserCommand::showNextQuest(rt::Facade* facade) {
  auto user = facade ? facade->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  if (!user) return;
  std::string skip = AppUtil::storage ? AppUtil::storage->getText(USER_QUEST_SKIP) : std::string();
  // The mark belongs to one player: for id 7 it reads "7_quest_skip", so another account on the
  // device still gets the story. Without storage nothing counts as skipped.
  bool skipped = skip == std::to_string(user->userVO().player_id) + QUEST_SKIP_SUFFIX;
  // A copy: a screen opened on the way may change the list.
  VOList<QuestVO> quests = user->questList;
  for (const auto& quest : quests) {
    if (!quest) continue;
    const QuestDB* row = questRow(quest->quest_id);
    // A status of 1 or more is passed over here, as are ids without a catalogue row.
    if (!row || quest->quest_id >= LAST_QUEST_ID || quest->status >= 1) continue;
    // Named only: the screen layer makes the quest screen from the catalogue.
    rt::Any body = ScreenClass::named(rt::Any(quest));
    // The talk screen needs both a row with dialogue 1 and a story not skipped; otherwise the
    // accept screen is asked for.
    if (!skipped && row->dialogue == 1) {
      notify(facade, Notis::UI_SHOW, body, UIQUESTTALK_NAME);
      return;
    }
    notify(facade, Notis::UI_SHOW, body, UIQUESTACCEPT_NAME);
  }
}
