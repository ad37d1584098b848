#pragma once
// A command: one action run for a notification. The facade makes a new one through its
// factory for every notification of a mapped name, runs it once and drops it.

#include <functional>
#include <memory>

#include "runtime/mvc/Notification.h"
#include "runtime/mvc/Notifier.h"

namespace rt {

class SimpleCommand : public Notifier {
 public:
  virtual void execute(const Notification&) {}

 protected:
  // Runs once the command is made and has its facade, before execute. C++ cannot call a
  // derived override from a constructor, so creation work that needs the facade goes here.
  virtual void onCreate() {}

 private:
  friend class Facade;
};

using CommandFactory = std::function<std::unique_ptr<SimpleCommand>()>;

template <class C>
CommandFactory commandFactory() {
  return [] { return std::make_unique<C>(); };
}

}  // namespace rt
