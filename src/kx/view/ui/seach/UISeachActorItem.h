#pragma once
// A row of the search results: a found item with its view button, or a found actor with the
// time left to negotiate, counted down by the row's own one-second timer.

#include <cstdint>
#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIStar.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ActorDB.h"
#include "kx/proxy/vo/SearchVO.h"
#include "runtime/core/Timer.h"

class UISeachActorItem : public UIBaseControl {
 public:
  static constexpr std::int64_t TICK_MS = 1000;

  std::shared_ptr<UIImage> imgHead = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIStar> mcStar = std::make_shared<UIStar>();
  Items<UIText> itemsLab;
  Items<UIText> itemsTxt;
  Items<UIText> itemsEvent;
  std::shared_ptr<UIText> txtTime = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { okHandler(); });
  std::shared_ptr<UIButton> btnOther1 = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnOther2 = std::make_shared<UIButton>();

  ~UISeachActorItem() override;

  const BindTable& bindTable() const override;
  // A SearchVO shows the row; anything else hides it.
  void setData(rt::Any value) override;
  void onRemove() override;

  // The window test of a negotiable actor at the server's current second.
  void tick(std::int64_t nowSec);
  bool counting() const { return timer_ && timer_->running(); }

 private:
  enum class Action { None, View, Talk };
  void show(const SearchVO& search);
  void okHandler();
  void stopTimer();
  static std::int64_t nowSeconds();

  Action action_ = Action::None;
  std::shared_ptr<ActorDB> actor_;
  std::unique_ptr<rt::Timer> timer_;
};
