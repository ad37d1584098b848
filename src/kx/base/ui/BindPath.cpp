/*
 * Walks a dotted path from an owner to a bound control, looking up each name in the bind table of
 * the control reached before. A name is tried as a member, then as a drag list, then as a list
 * prefix with a number, so a member whose own name ends in digits wins over a list element.
 */
#include "kx/base/ui/BindPath.h"

#include <cctype>
#include <charconv>

#include "kx/base/ui/KXMediator.h"
#include "kx/util/DragPageUtil.h"

namespace {

std::shared_ptr<KXMediator> step(KXMediator& owner, std::string_view name) {
  const BindTable& table = owner.bindTable();
  if (const BindEntry* e = table.find(name); e && e->member) {
    if (auto m = e->member(owner)) return m;
  }
  // A drag list stands for the row it shows first, which a drag or a page step changes.
  if (const BindEntry* e = table.find(name); e && e->drag) {
    DragPageUtil* pager = e->drag(owner);
    return pager ? pager->getFirst() : nullptr;
  }
  // A list element: the prefix, then its number from 1.
  std::size_t digits = name.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
  // For "itemsLine12" digits stops at 9, giving the prefix "itemsLine" and element(11). A name
  // without a number, or with nothing else, is refused.
  if (digits == name.size() || digits == 0) return nullptr;
  std::size_t n = 0;
  auto [p, ec] = std::from_chars(name.data() + digits, name.data() + name.size(), n);
  if (ec != std::errc() || n == 0) return nullptr;
  const BindEntry* e = table.find(name.substr(0, digits));
  if (!e || !e->list) return nullptr;
  BindList* list = e->list(owner);
  return list ? list->element(n - 1) : nullptr;
}

}  // namespace

std::shared_ptr<KXMediator> findByPath(KXMediator& owner, std::string_view path) {
  std::shared_ptr<KXMediator> current;
  KXMediator* at = &owner;
  while (true) {
    std::size_t dot = path.find('.');
    std::string_view name = path.substr(0, dot);
    // Reached by an empty path and by a leading, trailing or doubled dot.
    if (name.empty()) return nullptr;
    current = step(*at, name);
    if (!current || dot == std::string_view::npos) return current;
    at = current.get();
    path.remove_prefix(dot + 1);
  }
}
