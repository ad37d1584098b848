#pragma once
// A proxy holds a piece of the application's data under a name, registered with a Facade.

#include <string>

#include "runtime/core/Any.h"
#include "runtime/mvc/Notifier.h"

namespace rt {

class Proxy : public Notifier {
 public:
  explicit Proxy(std::string name, Any data = {}) : name_(std::move(name)), data_(std::move(data)) {}

  const std::string& getProxyName() const { return name_; }
  const Any& getData() const { return data_; }
  void setData(Any data) { data_ = std::move(data); }

  virtual void onRegister() {}
  virtual void onRemove() {}

 private:
  std::string name_;
  Any data_;
};

}  // namespace rt
