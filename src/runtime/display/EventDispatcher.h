#pragma once
// Listener lists with priorities and capture flags. Listeners are known by the id that
// addEventListener returns. A dispatch works on a snapshot of the list: listeners added
// during it wait for the next dispatch, and a listener removed during it is not called.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Event.h"

namespace rt {

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

class EventDispatcher {
 public:
  EventDispatcher() = default;
  virtual ~EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Higher priorities run first; equal priorities in the order they were added.
  ListenerId addEventListener(const std::string& type, Listener listener, bool useCapture = false, int priority = 0);
  // Returns whether the listener was there.
  bool removeEventListener(const std::string& type, ListenerId id);
  void removeAllEventListeners();
  bool hasEventListener(const std::string& type) const;

  // Runs the target phase on this object only; display objects override it with the
  // capture and bubble phases through their ancestors. Returns false when prevented.
  virtual bool dispatchEvent(Event& event);

  // The listeners of one node for one phase (capture or not), called by dispatchers.
  void invokeListeners(Event& event, bool capturePhase);

 protected:
  // Told when the first listener of a type comes or the last goes.
  virtual void listenersChanged(const std::string& /*type*/, bool /*present*/) {}

 private:
  struct Entry {
    ListenerId id;
    int priority;
    bool capture;
    bool removed = false;
    Listener fn;
  };
  using List = std::vector<std::shared_ptr<Entry>>;
  std::map<std::string, List, std::less<>> listeners_;
  static ListenerId nextId_;
};

}  // namespace rt
