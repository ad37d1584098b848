#pragma once
// The help: every page of the examples table by ascending id, paged from the first page at each
// showing.

#include <algorithm>
#include <memory>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ExamplesDB.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/explain/UIExplainItem.h"

class UIExplainMain : public UIBase {
 public:
  static constexpr const char* NAME = "UIExplainPanel";
  static constexpr const char* FILE_NAME = "explain_main";

  UIExplainMain();

  Items<UIExplainItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  void update() override;

  // The pages in ascending `examples_id`, whatever order the table holds them in.
  template <class Table>
  static std::vector<ExamplesDB> pagesOf(const Table& examples) {
    std::vector<ExamplesDB> out;
    out.reserve(examples.size());
    for (const auto& [id, row] : examples) out.push_back(row);
    std::stable_sort(out.begin(), out.end(),
                     [](const ExamplesDB& a, const ExamplesDB& b) { return a.examples_id < b.examples_id; });
    return out;
  }

 protected:
  void loadRhand() override;

 private:
  void showPages();

  std::shared_ptr<std::vector<ExamplesDB>> pages_ = std::make_shared<std::vector<ExamplesDB>>();
  std::unique_ptr<PageUtil> pageUtil_;
};
