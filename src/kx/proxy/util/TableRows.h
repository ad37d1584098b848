#pragma once
// Row look-ups over a static table held as a map from row key to record (by value or by
// pointer), so the rules work on the table store's maps and on small maps built by tests.

#include <memory>
#include <type_traits>

namespace tablerows {

template <class R>
const R& row(const R& r) {
  return r;
}
template <class R>
const R& row(const std::shared_ptr<R>& r) {
  return *r;
}
template <class R>
const R& row(const std::unique_ptr<R>& r) {
  return *r;
}
template <class R>
const R& row(const R* r) {
  return *r;
}

template <class Table>
using RowOf = std::remove_cvref_t<decltype(row(std::declval<const Table&>().begin()->second))>;

// The first row (in the table's order) whose column equals `value`; null when none.
template <class Table, class Column, class V>
const RowOf<Table>* findBy(const Table& table, Column column, const V& value) {
  for (const auto& entry : table) {
    const auto& r = row(entry.second);
    if (r.*column == value) return &r;
  }
  return nullptr;
}

// A row of a table keyed by `column`: the key's row when its column agrees, otherwise the
// first row whose column equals `id`.
template <class Table, class Column>
const RowOf<Table>* findKeyed(const Table& table, Column column, int id) {
  if constexpr (requires { table.find(id); }) {
    const auto it = table.find(id);
    if (it != table.end() && row(it->second).*column == id) return &row(it->second);
  }
  return findBy(table, column, id);
}

}  // namespace tablerows
