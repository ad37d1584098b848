/*
 * Stores listeners per event type, sorted by priority, and runs them for one node and one phase at
 * a time. Entries are shared between the stored list and the snapshot of a running dispatch, and
 * their removed flag carries a removal from one to the other. A type stays in the map only while
 * it has listeners.
 */
#include "runtime/display/EventDispatcher.h"

#include <algorithm>

namespace rt {

// One counter serves all dispatchers, so an id is not repeated on another object.
ListenerId EventDispatcher::nextId_ = 1;

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener, bool useCapture,
                                             int priority) {
  auto& list = listeners_[type];
  bool first = list.empty();
  auto entry = std::make_shared<Entry>(Entry{nextId_++, priority, useCapture, false, std::move(listener)});
  // Stops at the first strictly lower priority: with 5, 0, 0 stored, a new 0 goes last and a 3
  // goes second.
  auto at = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->priority < priority; });
  list.insert(at, entry);
  if (first) listenersChanged(type, true);
  return entry->id;
}

bool EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return false;
  auto& list = it->second;
  auto at = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->id == id; });
  if (at == list.end()) return false;
  (*at)->removed = true;  // a running dispatch holds a snapshot; this keeps it from calling
  list.erase(at);
  if (list.empty()) {
    // hasEventListener only looks for the key, so an empty list must not stay behind.
    listeners_.erase(it);
    listenersChanged(type, false);
  }
  return true;
}

void EventDispatcher::removeAllEventListeners() {
  // Moved out first, so that a listenersChanged override sees the map already empty and can change
  // it without upsetting this loop.
  auto old = std::move(listeners_);
  listeners_.clear();
  for (auto& [type, list] : old) {
    for (auto& e : list) e->removed = true;
    listenersChanged(type, false);
  }
}

bool EventDispatcher::hasEventListener(const std::string& type) const { return listeners_.count(type) != 0; }

bool EventDispatcher::dispatchEvent(Event& event) {
  event.setDispatchState(EventPhase::AtTarget, this, this);
  invokeListeners(event, false);
  return !event.isDefaultPrevented();
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
  auto it = listeners_.find(event.type());
  if (it == listeners_.end()) return;
  List snapshot;
  for (auto& e : it->second) {
    if (e->capture == capturePhase) snapshot.push_back(e);
  }
  // The snapshot shares ownership, so a listener that removes itself is not destroyed while it
  // runs.
  for (auto& e : snapshot) {
    if (e->removed) continue;
    e->fn(event);
    if (event.immediatePropagationStopped()) break;
  }
}

}  // namespace rt
