#pragma once
// A line of the crew screen: the lead actor with the completions the script asks for, or the
// director with his tendencies; "更多" opens the chooser of that line.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/view/ui/film/PeopleLine.h"

class UIFilmChoosePeopleList : public UIBaseControl {
 public:
  static constexpr std::uint32_t MET = 0x33CC33;
  static constexpr std::uint32_t NOT_MET = 0xFF5050;

  Items<UIText> itemsType;
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { moreHandler(); });

  // Line 1 chooses actors, line 2 directors.
  bool actorLine = true;

  const BindTable& bindTable() const override;
  void builder() override;
  void setData(rt::Any value) override;
  std::shared_ptr<PeopleLine> line() const { return data().get<PeopleLine>(); }

 private:
  void moreHandler();
};
