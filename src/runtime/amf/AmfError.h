#pragma once
// Decoding failures. The readers throw AmfError internally; the public entry points catch it and
// hand back an AmfResult, so outside bytes never escape as an exception or a crash.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace rt {

class AmfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
class AmfResult {
 public:
  AmfResult(T value) : value_(std::move(value)) {}
  static AmfResult failure(std::string error) { return AmfResult(Failed{}, std::move(error)); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }
  T& value() { return *value_; }
  const T& value() const { return *value_; }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

 private:
  struct Failed {};
  AmfResult(Failed, std::string error) : error_(std::move(error)) {}
  std::optional<T> value_;
  std::string error_;
};

}  // namespace rt
