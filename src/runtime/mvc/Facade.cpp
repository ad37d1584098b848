/*
 * Keeps the registries and delivers notifications through one table of observers per name.
 * Mediators and commands both end up there as shared observer records, and the mediator and
 * command maps hold the same records so that removal can find them. Delivery walks a copy of a
 * name's list, while removal marks the record itself, which is how a removal made by a handler
 * reaches a delivery already under way. Mediators and proxies point back to the facade only from
 * registration to removal.
 */
#include "runtime/mvc/Facade.h"

#include <algorithm>

namespace rt {

// Callers may hold mediators and proxies longer than the facade lives, so their back pointers are
// cleared; sending from them then does nothing. onRemove is not run here.
Facade::~Facade() {
  for (auto& [name, e] : mediators_) e.mediator->facade_ = nullptr;
  for (auto& [name, p] : proxies_) p->facade_ = nullptr;
}

void Facade::addObserver(const std::string& name, const ObserverPtr& o) { observers_[name].push_back(o); }

void Facade::removeObserver(const std::string& name, const ObserverPtr& o) {
  // Erasing from the list is not enough: a delivery under way reads its own copy and sees only
  // this flag.
  o->removed = true;
  auto it = observers_.find(name);
  if (it == observers_.end()) return;
  auto& list = it->second;
  list.erase(std::remove(list.begin(), list.end(), o), list.end());
  if (list.empty()) observers_.erase(it);
}

void Facade::registerCommand(const std::string& name, CommandFactory factory) {
  if (!factory) return;
  auto it = commands_.find(name);
  // Only the factory inside the shared record changes; adding another observer would run two
  // commands for one notification.
  if (it != commands_.end()) {
    it->second->command = std::move(factory);
    return;
  }
  auto o = std::make_shared<Observer>();
  o->command = std::move(factory);
  commands_.emplace(name, o);
  addObserver(name, o);
}

void Facade::removeCommand(const std::string& name) {
  auto it = commands_.find(name);
  if (it == commands_.end()) return;
  ObserverPtr o = it->second;
  commands_.erase(it);
  removeObserver(name, o);
}

bool Facade::hasCommand(const std::string& name) const { return commands_.count(name) > 0; }

bool Facade::registerMediator(const std::shared_ptr<Mediator>& m) {
  if (!m || mediators_.count(m->getMediatorName())) return false;
  const std::string name = m->getMediatorName();
  MediatorEntry entry{m, {}};
  for (const std::string& interest : m->listNotificationInterests()) {
    // A name listed twice still delivers once.
    bool seen =
        std::any_of(entry.observers.begin(), entry.observers.end(), [&](const auto& p) { return p.first == interest; });
    if (seen) continue;
    auto o = std::make_shared<Observer>();
    o->mediator = m;
    entry.observers.emplace_back(interest, o);
  }
  // Observers go in before onRegister runs, so a notification sent from there can already reach
  // this mediator.
  for (const auto& [interest, o] : entry.observers) addObserver(interest, o);
  mediators_.emplace(name, std::move(entry));
  m->facade_ = this;
  m->onRegister();
  return true;
}

std::shared_ptr<Mediator> Facade::retrieveMediator(const std::string& name) const {
  auto it = mediators_.find(name);
  return it == mediators_.end() ? nullptr : it->second.mediator;
}

bool Facade::hasMediator(const std::string& name) const { return mediators_.count(name) > 0; }

std::shared_ptr<Mediator> Facade::removeMediator(const std::string& name) {
  auto it = mediators_.find(name);
  if (it == mediators_.end()) return nullptr;
  // The entry leaves the map before onRemove, so the name is free by then, and the back pointer is
  // cleared last so that onRemove can still send.
  MediatorEntry entry = std::move(it->second);
  mediators_.erase(it);
  for (const auto& [interest, o] : entry.observers) removeObserver(interest, o);
  entry.mediator->onRemove();
  entry.mediator->facade_ = nullptr;
  return entry.mediator;
}

void Facade::registerProxy(const std::shared_ptr<Proxy>& p) {
  if (!p) return;
  if (hasProxy(p->getProxyName())) removeProxy(p->getProxyName());
  proxies_[p->getProxyName()] = p;
  p->facade_ = this;
  p->onRegister();
}

std::shared_ptr<Proxy> Facade::retrieveProxy(const std::string& name) const {
  auto it = proxies_.find(name);
  return it == proxies_.end() ? nullptr : it->second;
}

bool Facade::hasProxy(const std::string& name) const { return proxies_.count(name) > 0; }

std::shared_ptr<Proxy> Facade::removeProxy(const std::string& name) {
  auto it = proxies_.find(name);
  if (it == proxies_.end()) return nullptr;
  std::shared_ptr<Proxy> p = std::move(it->second);
  proxies_.erase(it);
  p->onRemove();
  p->facade_ = nullptr;
  return p;
}

void Facade::sendNotification(const std::string& name, Any body, std::string type) {
  // The temporary lasts for the synchronous delivery and no longer; a handler that needs it later
  // must copy it.
  notifyObservers(Notification(name, std::move(body), std::move(type)));
}

void Facade::notifyObservers(const Notification& note) {
  auto it = observers_.find(note.getName());
  if (it == observers_.end()) return;
  // The list as it stands now: later registrations wait for the next notification, and the
  // removed flag skips those taken out meanwhile. The copies also keep every observer alive
  // while it runs, even when it removes itself.
  const std::vector<ObserverPtr> snapshot = it->second;
  for (const ObserverPtr& o : snapshot) {
    if (o->removed) continue;
    if (o->mediator) {
      o->mediator->handleNotification(note);
    } else {
      CommandFactory factory = o->command;  // the command may remap its own name
      if (auto cmd = makeCommand(factory)) cmd->execute(note);
    }
  }
}

std::unique_ptr<SimpleCommand> Facade::makeCommand(const CommandFactory& factory) {
  if (!factory) return nullptr;
  std::unique_ptr<SimpleCommand> cmd = factory();
  if (!cmd) return nullptr;
  // The back pointer is set first because onCreate may use it; a macro command fills its list in
  // that step.
  cmd->facade_ = this;
  cmd->onCreate();
  return cmd;
}

}  // namespace rt
