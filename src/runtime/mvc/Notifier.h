#pragma once
// Base of everything that sends notifications through a facade: mediators and proxies while
// registered, commands while they run. Without a facade, sending does nothing.

#include <string>

#include "runtime/core/Any.h"

namespace rt {

class Facade;

class Notifier {
 public:
  virtual ~Notifier() = default;
  Facade* facade() const { return facade_; }
  void sendNotification(const std::string& name, Any body = {}, std::string type = {}) const;

 private:
  friend class Facade;
  Facade* facade_ = nullptr;
};

}  // namespace rt
