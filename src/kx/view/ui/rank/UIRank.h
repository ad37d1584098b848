#pragma once
// The rankings: four server rankings of the world's companies, each fetched at the first press
// of its tab and kept until the next local midnight, in a three-column list (wealth, prestige)
// or a four-column one (best film, best artist), with the company's own line below.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UITab.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/RankDB.h"
#include "kx/util/DragPageUtil.h"
#include "kx/view/ui/rank/UIRankItem.h"

class UserProxy;

class UIRank : public UIBase {
 public:
  static constexpr const char* NAME = "UIRank";
  static constexpr const char* FILE_NAME = "rank_main";
  static constexpr const char* GET_RANK = "Vr_rank.get_rank";
  static constexpr int TYPE_MONEY = 1;
  static constexpr int TYPE_PRESTIGE = 2;
  static constexpr int TYPE_FILM = 3;
  static constexpr int TYPE_ACTOR = 4;

  using Rows = std::vector<std::shared_ptr<RankDB>>;
  struct Entry {
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    std::int64_t timeMs = 0;  // device clock at the fetch
  };

  UIRank();
  ~UIRank() override;

  Items<UITab> itemsType;
  Items<UIRankItem> itemsThree;
  Items<UIText> itemsTitleThree;
  Items<UIRankItem> itemsFour;
  Items<UIText> itemsFourTitle;
  std::shared_ptr<UIRankItem> myThree = std::make_shared<UIRankItem>();
  std::shared_ptr<UIRankItem> myFour = std::make_shared<UIRankItem>();
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  std::unique_ptr<DragPageUtil> threePage;
  std::unique_ptr<DragPageUtil> fourPage;

  std::int32_t selectedType = 0;
  std::map<int, Entry> cache;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void itemsTypeHandler(UIButton& tab);

  // The entry of `type` while the device clock `nowMs` is before the first local midnight
  // after its fetch; null otherwise.
  const Entry* cached(int type, std::int64_t nowMs) const;
  // A reply's rows as records of `type`, ordered by rank; equal ranks keep the server's order.
  static Rows rowsOf(int type, const rt::Value& data);
  // The company's own line when it is on none of `rows`, built from the player model; `none`
  // names a missing film or artist.
  static RankDB ownRow(int type, const UserProxy& user, const std::string& none);
  // The row on display as the own line: the company's server row, or the one built here.
  const RankDB* shownOwnRow() const;
  bool fourColumns() const { return selectedType == TYPE_FILM || selectedType == TYPE_ACTOR; }

 protected:
  void loadRhand() override;

 private:
  void choose(int type);
  void fetch(int type);
  void amfRhand(int type, const rt::Value& data);
  void show(int type, const Entry& entry);

  std::shared_ptr<RankDB> own_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
