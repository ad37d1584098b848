#pragma once
// A stage with a list panel on a manual clock: rows are plain sprites 460 by 72, one pitch
// of 80 apart, inside a panel that also holds the pager's buttons and page text.

#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/KXMediator.h"
#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "support/ManualTime.h"

namespace kxtest {

// A row that shows its element as text and counts its clicks.
class TestRow : public UIBaseControl {
 public:
  void setData(rt::Any value) override {
    UIBaseControl::setData(value);
    shown = value.isNone() ? "" : value.value().toString();
  }
  std::string shown;
};

// The owner of a list: its page buttons and page text are members, as screens have them.
class TestPanel : public KXMediator {
 public:
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  const BindTable& bindTable() const override {
    static const BindTable t = Binds<TestPanel>().KX_BIND(btnUp).KX_BIND(btnDown).KX_BIND(txtPage);
    return t;
  }
};

struct PagerFixture : ManualTime {
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768);
  std::shared_ptr<rt::Sprite> panel = std::make_shared<rt::Sprite>();
  TestPanel owner;
  std::vector<std::shared_ptr<TestRow>> rows;
  int clicks = 0;

  explicit PagerFixture(int rowCount = 5, bool horizontal = false) {
    stage->addChild(panel);
    panel->setX(100);
    panel->setY(50);
    for (int i = 0; i < rowCount; ++i) {
      auto view = std::make_shared<rt::Sprite>();
      view->graphics().beginFill(0x333333);
      view->graphics().drawRect(0, 0, 460, 72);
      view->setX(horizontal ? 20 + i * 500 : 20);
      view->setY(horizontal ? 30 : 30 + i * 80);
      panel->addChild(view);
      auto row = std::make_shared<TestRow>();
      row->setView(view);
      row->setFileName("test_rows");
      row->rhand = [this](UIBaseControl&) { ++clicks; };
      rows.push_back(row);
    }
    owner.btnUp->setView(button(560, 60));
    owner.btnDown->setView(button(560, 300));
    auto page = std::make_shared<rt::TextField>();
    panel->addChild(page);
    owner.txtPage->setView(page);
  }

  std::shared_ptr<rt::Sprite> button(double x, double y) {
    auto b = std::make_shared<rt::Sprite>();
    b->graphics().beginFill(0x884422);
    b->graphics().drawRect(0, 0, 120, 44);
    b->setX(x);
    b->setY(y);
    auto label = std::make_shared<rt::TextField>();
    b->addChild(label);
    panel->addChild(b);
    return b;
  }

  std::vector<std::shared_ptr<KXMediator>> items() const { return {rows.begin(), rows.end()}; }

  // The stage point at the middle of row r's view.
  rt::Point middle(int r) const {
    auto v = rows[r]->content();
    return v->localToGlobal({230, 36});
  }

  // A vertical drag from row r's middle: `dy` pixels in `ms`, in 10 ms steps.
  void drag(int r, double dy, std::int64_t ms) {
    rt::Point p = middle(r);
    stage->pointerMove(p.x, p.y);
    stage->pointerDown(p.x, p.y);
    std::int64_t steps = std::max<std::int64_t>(1, ms / 10);
    for (std::int64_t i = 1; i <= steps; ++i) {
      loop.advance(clock, ms / steps);
      stage->pointerMove(p.x, p.y + dy * static_cast<double>(i) / static_cast<double>(steps));
    }
    stage->pointerUp(p.x, p.y + dy);
  }

  void click(const std::shared_ptr<rt::DisplayObject>& v) {
    rt::Point p = v->localToGlobal({10, 10});
    stage->pointerMove(p.x, p.y);
    stage->pointerDown(p.x, p.y);
    stage->pointerUp(p.x, p.y);
  }

  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (auto& r : rows) out.push_back(r->shown);
    return out;
  }
};

inline rt::Value numbers(int n) {
  rt::Value list = rt::Value::array();
  for (int i = 0; i < n; ++i) list.push(rt::Value(i));
  return list;
}

}  // namespace kxtest
