#pragma once
// The player model: the client's copy of the signed-in player's account and company, the usage
// counters of the game month, every list of what the company owns or runs, and the limits that
// follow from the VIP level and the department levels (on the device clock).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kx/proxy/VOList.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/proxy/vo/ActorDB.h"
#include "kx/proxy/vo/ActorVO.h"
#include "kx/proxy/vo/DepartmentVO.h"
#include "kx/proxy/vo/DirectorVO.h"
#include "kx/proxy/vo/FilmBroadcastSellVO.h"
#include "kx/proxy/vo/FilmProduceSellVO.h"
#include "kx/proxy/vo/FilmProduceVO.h"
#include "kx/proxy/vo/FilmVO.h"
#include "kx/proxy/vo/ItemVO.h"
#include "kx/proxy/vo/NewsVO.h"
#include "kx/proxy/vo/PlayerVO.h"
#include "kx/proxy/vo/QuestVO.h"
#include "kx/proxy/vo/ResultVO.h"
#include "kx/proxy/vo/ScenaristVO.h"
#include "kx/proxy/vo/SearchVO.h"
#include "kx/proxy/vo/SearcherVO.h"
#include "kx/proxy/vo/UserVO.h"
#include "kx/proxy/vo/WorkVO.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Value.h"
#include "runtime/mvc/Proxy.h"

class UserProxy : public rt::Proxy {
 public:
  static constexpr const char* NAME = "UserProxy";
  // Sent by op, on which the top bar shows its quota summary again.
  static constexpr const char* LEFT_SHOW_INFO = "UIBaseControl.LEFT_SHOW_INFO";

  // A running timed process of the countdown panel.
  using Trigger = std::variant<std::shared_ptr<FilmVO>, std::shared_ptr<FilmProduceVO>, std::shared_ptr<WorkVO>,
                               std::shared_ptr<SearchVO>, std::shared_ptr<DepartmentVO>>;

  // Positions in setArr().
  enum SetIndex : std::size_t { SET_FILM, SET_WORK, SET_HDCD, SET_DIRECTOR, SET_SCENARIST, SET_ACTOR, SET_SEARCHER };
  // Positions in buyNumber().
  enum BuyIndex : std::size_t { BUY_FILM, BUY_WORK, BUY_HDCD };

  // Both records are filled from the player-info reply; the account record is the proxy's
  // data. Counters start at 0, lists empty.
  // Department levels read the model's device clock, or `deviceClock`'s wall time.
  explicit UserProxy(const rt::Value& playerInfo);
  UserProxy(const rt::Value& playerInfo, const rt::Clock& deviceClock);

  UserVO& userVO() { return *userVO_; }
  const UserVO& userVO() const { return *userVO_; }
  PlayerVO playerVO;

  // Usage counters of the game month (keys "2" to "17" of op).
  int filmCon = 0;
  int buyFilmCon = 0;
  int workCon = 0;
  int buyWorkCon = 0;
  int hdCdCon = 0;
  int buyHdCdCon = 0;
  int gambleCon = 0;
  int everyDayCon = 0;
  int vip1Con = 0;
  int vip2Con = 0;
  int vip3Con = 0;
  int vip4Con = 0;
  int vip5Con = 0;
  int vip6Con = 0;
  int vip7Con = 0;
  int vip8Con = 0;

  VOList<ActorVO> actorList;
  VOList<DirectorVO> directorList;
  VOList<ScenaristVO> scenaristList;
  VOList<SearcherVO> searcherList;
  VOList<FilmVO> filmList;
  VOList<FilmProduceVO> filmProduceList;
  VOList<SearchVO> searchList;
  VOList<ItemVO> itemList;
  VOList<WorkVO> workList;
  std::vector<Trigger> triggerList;
  VOList<FilmProduceSellVO> playerSellList;
  VOList<QuestVO> questList;
  std::vector<rt::Value> talkList;
  VOList<NewsVO> newsList;
  VOList<FilmBroadcastSellVO> playbroadcastList;
  // Epic actors the pub offers that the company does not own.
  std::vector<ActorDB> searchableEpicList;
  VOList<ResultVO> resultList;

  // Sets the counters from the block's "update_op" map (other keys are skipped), then always
  // sends LEFT_SHOW_INFO.
  void op(const rt::Value& block);

  // [films, jobs, placements, directors, scenarists, actors, scouts] by the president's office
  // level, the first three with the bought quotas; empty outside levels 1 to 10.
  std::vector<int> setArr() const;
  // One entry of setArr(); nothing when there is no limit (setArr() empty).
  std::optional<int> setLimit(SetIndex index) const;
  // [films, jobs, placements] purchasable by the VIP level plus those already bought.
  std::vector<int> buyNumber() const;

  // Limits and counts of the product department.
  int productFilmMax() const;
  int cdWriterCount() const;
  int makeGoodsMax() const;
  int makeHightGoodsMax() const;
  int makingGoodsCount() const;
  int makingHightGoodsCount() const;

  // Empties the owned lists in place and the month's used counters, for a re-login; keeps the
  // records, the bought and award counters, and the process, chat and epic lists.
  void reset();
  // Every counter of the game month to 0, the bought and award ones too: nothing of them
  // belongs to another player.
  void clearCounters();

 private:
  std::int64_t deviceMs() const;
  int presidentLevel() const;
  int productLevel() const;

  std::shared_ptr<UserVO> userVO_;
  const rt::Clock* deviceClock_ = nullptr;  // null: ModelClock::device()
};
