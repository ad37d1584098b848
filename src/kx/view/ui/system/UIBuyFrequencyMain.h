#pragma once
// The purchase of extra monthly quotas of one kind (1 films, 2 part-time jobs, 3 HD-CD
// placements): a slider chooses how many, the texts show the totals and the diamond price,
// and the server decides the purchase.

#include <cstdint>
#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIMovieClip.h"
#include "kx/base/ui/UIText.h"
#include "runtime/display/EventDispatcher.h"

class UserProxy;

namespace rt {
class MouseEvent;
}  // namespace rt

class UIBuyFrequencyMain : public UIBase {
 public:
  static constexpr const char* NAME = "UIBuyOpMain";
  static constexpr const char* FILE_NAME = "buyFrequency";
  static constexpr const char* BUY_FILM = "Vr_film.buy_make_film_quantity";
  static constexpr const char* BUY_WORK = "Vr_work.buy_work_quantity";
  static constexpr const char* BUY_BROADCAST = "Vr_film.buy_broadcast_quantity";

  UIBuyFrequencyMain();
  ~UIBuyFrequencyMain() override;

  UserProxy* userProxy = nullptr;
  std::int32_t max = 0;
  std::shared_ptr<UIText> txtTip = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtMin = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtMax = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtCount = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtMoney = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { buy(); });
  std::shared_ptr<UIMovieClip> dragBar = std::make_shared<UIMovieClip>();

  const BindTable& bindTable() const override;
  // The quota type as a number; it takes effect at the showing.
  void update() override;
  void onRemove() override;

  int type() const { return type_; }
  int count() const { return count_; }
  double travel() const { return travel_; }
  bool dragging() const { return dragging_; }

  // Diamonds for `count` purchases of a type after `bought` of them this month, each priced by
  // its place among them; 0 for an unknown type or no purchase.
  static std::int64_t price(int type, std::int64_t bought, std::int64_t count);
  // The count for a knob at `position` on a track of `travel`: the fraction of `max` rounded up,
  // at least 1 and at most `max` (a `max` below 1 still gives 1). A track without travel reads as
  // its start.
  static int countAt(std::int32_t max, double position, double travel);

 protected:
  void loadRhand() override;

 private:
  std::int64_t bought() const;
  void reset();
  void moveTo(double stageX);
  void endDrag(const rt::MouseEvent& up);
  void detachStage();
  void showTexts();
  void buy();

  int type_ = 0;
  int count_ = 1;
  double travel_ = 0;
  bool dragging_ = false;
  rt::DisplayObjectPtr ball_;
  rt::DisplayObjectPtr bar_;
  std::weak_ptr<rt::DisplayObject> stage_;
  rt::ListenerId upId_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
