/*
 * Resolves a dotted path to one control below a screen. The loop cuts off one segment at a time,
 * passes it to list or member, and searches the next segment in the control it got back. The Walk
 * value tells the loop to go on, to settle for the last control reached, or to give nothing.
 */
#include "kx/view/ui/guide/GuidePath.h"

#include <cctype>
#include <string>

#include "kx/base/ui/KXMediator.h"
#include "kx/util/DragPageUtil.h"

namespace {

enum class Walk { Found, Stop, None };

struct Step {
  Walk walk;
  std::shared_ptr<KXMediator> control;
};

// Digits count wherever they stand: "itemsLine1" becomes name "itemsLine" and n 1, which is index
// 0.
Step list(KXMediator& at, std::string_view segment) {
  std::string name;
  std::size_t n = 0;
  bool digits = false;
  for (char c : segment) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      n = n * 10 + static_cast<std::size_t>(c - '0');
      digits = true;
      if (n > 1000000) return {Walk::None, nullptr};  // no list is that long
    } else {
      name += c;
    }
  }
  const BindEntry* e = at.bindTable().find(name);
  BindList* items = e && e->list ? e->list(at) : nullptr;
  if (!items) return {Walk::Stop, nullptr};
  // n is unsigned, so without the test for 0 the n - 1 below would wrap around.
  if (!digits || n < 1 || n > items->count()) return {Walk::None, nullptr};
  auto element = items->element(n - 1);
  return {element ? Walk::Found : Walk::None, element};
}

Step member(KXMediator& at, std::string_view segment) {
  const BindEntry* e = at.bindTable().find(segment);
  if (e && e->drag) {
    DragPageUtil* pager = e->drag(at);
    auto first = pager ? pager->getFirst() : nullptr;
    return {first ? Walk::Found : Walk::None, first};
  }
  auto m = e && e->member ? e->member(at) : nullptr;
  return {m ? Walk::Found : Walk::Stop, m};
}

}  // namespace

std::shared_ptr<KXMediator> guideTarget(KXMediator& screen, std::string_view path) {
  std::shared_ptr<KXMediator> target;
  KXMediator* at = &screen;
  while (true) {
    const std::size_t dot = path.find('.');
    const std::string_view segment = path.substr(0, dot);
    Step s = segment.starts_with("items") ? list(*at, segment) : member(*at, segment);
    // For "itemsLine1.btnOK" on a row that binds no btnOK, the row itself is the answer.
    if (s.walk == Walk::Stop) return target;
    if (s.walk == Walk::None) return nullptr;
    target = std::move(s.control);
    if (dot == std::string_view::npos) return target;
    at = target.get();
    path.remove_prefix(dot + 1);
  }
}
