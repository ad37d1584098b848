#pragma once
// The facade: the one registry of an application's mediators, proxies and command mappings,
// and the dispatcher of its notifications.
//
// Delivery is synchronous, inside sendNotification, to the observers of the name in the order
// they registered for it. A command mapping is one observer, placed when the name was first
// mapped; mapping the name again replaces the command and keeps the place. During a delivery:
// an observer removed before its turn is not called; one added hears the next notification of
// that name, not the current one; a notification sent by a handler is delivered at once
// (nested), before the outer delivery goes on.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/mvc/Mediator.h"
#include "runtime/mvc/Notification.h"
#include "runtime/mvc/Proxy.h"
#include "runtime/mvc/SimpleCommand.h"

namespace rt {

class Facade {
 public:
  Facade() = default;
  Facade(const Facade&) = delete;
  Facade& operator=(const Facade&) = delete;
  virtual ~Facade();

  void registerCommand(const std::string& name, CommandFactory factory);
  template <class C>
  void registerCommand(const std::string& name) {
    registerCommand(name, commandFactory<C>());
  }
  // Safe from inside the command's own run.
  void removeCommand(const std::string& name);
  bool hasCommand(const std::string& name) const;

  // Does nothing and returns false when the name is taken (the first stays) or `m` is null.
  // Otherwise reads the interests, then runs onRegister.
  bool registerMediator(const std::shared_ptr<Mediator>& m);
  std::shared_ptr<Mediator> retrieveMediator(const std::string& name) const;
  template <class M>
  std::shared_ptr<M> retrieveMediatorAs(const std::string& name) const {
    return std::dynamic_pointer_cast<M>(retrieveMediator(name));
  }
  bool hasMediator(const std::string& name) const;
  // Stops its notifications, runs onRemove and returns it; null when not registered.
  std::shared_ptr<Mediator> removeMediator(const std::string& name);

  // A proxy under a taken name replaces the old one, which runs its onRemove first.
  void registerProxy(const std::shared_ptr<Proxy>& p);
  std::shared_ptr<Proxy> retrieveProxy(const std::string& name) const;
  template <class P>
  std::shared_ptr<P> retrieveProxyAs(const std::string& name) const {
    return std::dynamic_pointer_cast<P>(retrieveProxy(name));
  }
  bool hasProxy(const std::string& name) const;
  std::shared_ptr<Proxy> removeProxy(const std::string& name);

  void sendNotification(const std::string& name, Any body = {}, std::string type = {});
  void notifyObservers(const Notification& note);

  // Makes a command from its factory, gives it this facade and runs its creation step.
  std::unique_ptr<SimpleCommand> makeCommand(const CommandFactory& factory);

 private:
  struct Observer {
    std::shared_ptr<Mediator> mediator;  // or else a command mapping
    CommandFactory command;
    bool removed = false;
  };
  using ObserverPtr = std::shared_ptr<Observer>;
  struct MediatorEntry {
    std::shared_ptr<Mediator> mediator;
    std::vector<std::pair<std::string, ObserverPtr>> observers;
  };

  void addObserver(const std::string& name, const ObserverPtr& o);
  void removeObserver(const std::string& name, const ObserverPtr& o);

  std::unordered_map<std::string, std::vector<ObserverPtr>> observers_;
  std::unordered_map<std::string, ObserverPtr> commands_;
  std::unordered_map<std::string, MediatorEntry> mediators_;
  std::unordered_map<std::string, std::shared_ptr<Proxy>> proxies_;
};

}  // namespace rt
