#pragma once
// One candidate of the talent market: head, name, its figures in lines by kind, the recruit
// button, and for actors the way to the actor sheet.

#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ActorVO.h"
#include "kx/proxy/vo/DirectorVO.h"
#include "kx/proxy/vo/ScenaristVO.h"
#include "kx/proxy/vo/SearcherVO.h"

class UIPersonnelItem : public UIBaseControl {
 public:
  static constexpr const char* GOLD_NAME = "<html><font color='#FFD700'>{0}</font></html>";
  static constexpr const char* PRESIDENT_MAIN = "PresidentMain";

  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  Items<UIText> itemsType;
  std::shared_ptr<UIButton> btnInfo = std::make_shared<UIButton>([this](UIButton&) { infoHandler(); });
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { okHandler(); });
  std::shared_ptr<UIButton> btnOther1 = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnOther2 = std::make_shared<UIButton>();

  const BindTable& bindTable() const override;
  void builder() override;
  void setData(rt::Any value) override;

  // The client's recruit fees.
  static int fee(const ActorVO& a);
  static int fee(const DirectorVO& d);
  static int fee(const ScenaristVO& s);
  static int fee(const SearcherVO& s);
  // "3600", "4800" or "10000" by the stage of the named candidate's table row; "" otherwise.
  static std::string getPrestige(const DirectorVO& d);
  static std::string getPrestige(const ScenaristVO& s);
  // A named candidate's name in the gold wrapper, the name itself escaped.
  static std::string goldName(const std::string& name);
  // The shortest decimal text of `v`, rounded to one decimal, halves up.
  static std::string oneDecimal(double v);

 private:
  void fill(int kind, const std::string& name, const std::vector<std::string>& values);
  void infoHandler();
  void okHandler();
  void recruit(const std::string& method, int sn);
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
