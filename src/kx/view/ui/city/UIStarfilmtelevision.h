/*
 * Holds the studio's tab state and the rule that picks a tab's jobs. The chosen tab number passes
 * through jobsOf into shown_, and pageUtil_ spreads that list over the rows. The job filter is
 * static and takes the table as an argument, so it can be used without a screen.
 */
#pragma once
// The studio: the part-time jobs of the work table in three tabs by job level, paged, each row
// opening the set-up screen. It keeps its tab between showings.

#include <cstdint>
#include <memory>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UITab.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/WorkDB.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/city/UIStarfilmtelevisionItem.h"

class UIStarfilmtelevision : public UIBase {
 public:
  static constexpr const char* NAME = "UIStarfilmtelevision";
  static constexpr const char* FILE_NAME = "starfilmtelevision";
  // Sending this notification hides the screen; it needs no body.
  static constexpr const char* CLOSE_UI = "UIStarfilmtelevision.CLOSE_UI";

  UIStarfilmtelevision();

  Items<UITab> itemsType;
  Items<UIStarfilmtelevisionItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtTip = std::make_shared<UIText>();
  // The tab last chosen, counted from 1; it is 0 until loading opens the first tab.
  std::int32_t selectedType = 0;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void itemsTypeHandler(UIButton& tab);

  // The jobs of one level in ascending `work_id`.
  template <class Table>
  static std::vector<WorkDB> jobsOf(const Table& work, int workType) {
    std::vector<WorkDB> out;
    // Works on any table whose entries unpack into a key and a row. The key is ignored and the
    // rows are copied, so the result does not depend on the table's lifetime.
    for (const auto& [id, row] : work)
      if (row.work_type == workType) out.push_back(row);
    // The sort makes the order independent of how the table iterates; rows of equal id keep their
    // table order.
    std::stable_sort(out.begin(), out.end(), [](const WorkDB& a, const WorkDB& b) { return a.work_id < b.work_id; });
    return out;
  }

 protected:
  void loadRhand() override;

 private:
  void labelTabs();
  void chooseTab(int type);

  // Shared with the pager, so a tab change replaces the contents and keeps the same vector object.
  std::shared_ptr<std::vector<WorkDB>> shown_ = std::make_shared<std::vector<WorkDB>>();
  std::unique_ptr<PageUtil> pageUtil_;
};
