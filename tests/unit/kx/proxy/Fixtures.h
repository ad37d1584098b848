/*
 * Builds runtime objects from key and value pairs and moves plain records into shared pointers, so
 * that a test can write its input inline.
 */
#pragma once
// Small builders shared by the model's tests.

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "runtime/core/Value.h"

namespace fixture {

inline rt::Value obj(std::initializer_list<std::pair<std::string_view, rt::Value>> members) {
  rt::Value o = rt::Value::object();
  for (const auto& [k, v] : members) o.set(k, v);
  return o;
}

template <class T>
std::shared_ptr<T> make(T record) {
  return std::make_shared<T>(std::move(record));
}

}  // namespace fixture
