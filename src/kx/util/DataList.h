#pragma once
// The data of a paged list, held, not copied: the pagers read the screen's own list each time,
// so a list that grows or shrinks while shown is paged by its current length.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/core/Any.h"
#include "runtime/core/Value.h"

class DataList {
 public:
  DataList() = default;
  // A screen's list of records, shared pointers or values; each element reaches its row as
  // rt::Any (a shared pointer as the object itself, a record as a copy, a value as it is).
  template <class T>
  DataList(std::shared_ptr<std::vector<T>> list)  // NOLINT(google-explicit-constructor)
      : size_([list] { return list ? list->size() : 0; }), at_([list](std::size_t i) { return toAny((*list)[i]); }) {}
  // A dynamic array; arrays are shared by reference, so this is the caller's list too.
  DataList(const rt::Value& array)  // NOLINT(google-explicit-constructor)
      : size_([array] { return array.isArray() || array.isVector() ? array.size() : 0; }),
        at_([array](std::size_t i) { return rt::Any(array.at(i)); }) {}

  std::size_t size() const { return size_ ? size_() : 0; }
  int length() const { return static_cast<int>(size()); }
  // The element, or none past the end.
  rt::Any at(std::size_t i) const { return i < size() ? at_(i) : rt::Any(); }

 private:
  template <class T>
  static rt::Any toAny(const T& v) {
    if constexpr (std::is_convertible_v<T, rt::Any>) {
      return rt::Any(v);
    } else {
      return rt::Any::of(v);
    }
  }

  std::function<std::size_t()> size_;
  std::function<rt::Any(std::size_t)> at_;
};
