#pragma once
// One typed static table: the records of a table by row id, in ascending id. The store hands
// tables out by name without knowing the caller's record type; `as` gives the typed map back.

#include <cstddef>
#include <cstdint>
#include <map>

template <class T>
using DBMap = std::map<std::int32_t, T>;

class DBTable {
 public:
  virtual ~DBTable() = default;
  virtual std::size_t size() const = 0;

  // The typed rows, or null when the table holds another record class.
  template <class T>
  const DBMap<T>* as() const;
};

template <class T>
class DBTableOf : public DBTable {
 public:
  std::size_t size() const override { return rows.size(); }
  DBMap<T> rows;
};

template <class T>
const DBMap<T>* DBTable::as() const {
  const auto* typed = dynamic_cast<const DBTableOf<T>*>(this);
  return typed ? &typed->rows : nullptr;
}
