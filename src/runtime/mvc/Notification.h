#pragma once
// A notification: a name, a body (any value or object, often none) and a type (a text, often
// empty). Delivered synchronously by the Facade to the observers of its name.

#include <string>
#include <utility>

#include "runtime/core/Any.h"

namespace rt {

class Notification {
 public:
  explicit Notification(std::string name, Any body = {}, std::string type = {})
      : name_(std::move(name)), body_(std::move(body)), type_(std::move(type)) {}

  const std::string& getName() const { return name_; }
  const Any& getBody() const { return body_; }
  const std::string& getType() const { return type_; }

 private:
  std::string name_;
  Any body_;
  std::string type_;
};

}  // namespace rt
