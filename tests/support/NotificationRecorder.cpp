/*
 * Records notifications as they arrive and answers questions about them afterwards.
 * handleNotification appends to `heard`, and the query methods walk that list from the front, so
 * their results keep the order of arrival and start afresh after clear(). With `keep` off the list
 * stays as it was and only onHeard sees what comes in.
 */
#include "support/NotificationRecorder.h"

#include <algorithm>
#include <utility>

#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/Notis.h"

namespace kxtest {

NotificationRecorder::NotificationRecorder(std::vector<std::string> interests, const std::string& name)
    : rt::Mediator(name), interests_(std::move(interests)) {}

void NotificationRecorder::handleNotification(const rt::Notification& n) {
  if (keep) {
    if (auto m = n.getBody().get<rt::Mediator>())
      heard.push_back({n.getName(), n.getType(), {}, m->getMediatorName()});
    else
      heard.push_back({n.getName(), n.getType(), n.getBody(), {}});
  }
  // Runs after the entry is stored, so a callback that looks at `heard` finds this notification as
  // the last one.
  if (onHeard) onHeard(n);
}

std::vector<std::string> NotificationRecorder::names() const {
  std::vector<std::string> out;
  for (const auto& h : heard) out.push_back(h.name);
  return out;
}

int NotificationRecorder::count(std::string_view name) const {
  return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.name == name; }));
}

std::vector<std::string> NotificationRecorder::types(std::string_view name) const {
  std::vector<std::string> out;
  for (const auto& h : heard)
    if (h.name == name) out.push_back(h.type);
  return out;
}

std::vector<std::string> NotificationRecorder::values(std::string_view name) const {
  std::vector<std::string> out;
  for (const auto& h : heard)
    if (h.name == name) out.push_back(h.body.value().toString());
  return out;
}

std::vector<std::string> NotificationRecorder::lines() const {
  std::vector<std::string> out;
  for (const auto& h : heard) {
    if (h.name == Notis::UI_SHOW) {
      auto request = h.body.get<ScreenRequest>();
      // A request with data 5 for screen X gives "show:X:5"; a body that is no ScreenRequest gives
      // just "show:X".
      out.push_back("show:" + h.type + (request ? ":" + request->data.value().toString() : ""));
    } else {
      // Objects and mediators have no useful text of their own, so the notification's type stands
      // for them.
      out.push_back(h.name + ":" + (h.body.hasObject() || !h.mediator.empty() ? h.type : h.body.value().toString()));
    }
  }
  return out;
}

std::vector<DialogRecord> NotificationRecorder::dialogRecords() const {
  std::vector<DialogRecord> out;
  for (const auto& h : heard) {
    if (h.name != Notis::UI_SHOW) continue;
    // Both lookups must succeed: other screen requests are passed over. The record is copied, so
    // the result outlives clear().
    if (auto r = h.body.get<ScreenRequest>())
      if (auto d = r->data.get<DialogRecord>()) out.push_back(*d);
  }
  return out;
}

std::vector<std::string> NotificationRecorder::dialogs() const {
  std::vector<std::string> out;
  for (const auto& d : dialogRecords()) out.push_back(d.content);
  return out;
}

std::vector<rt::Any> NotificationRecorder::requests(std::string_view screen) const {
  std::vector<rt::Any> out;
  for (const auto& h : heard) {
    if (h.name != Notis::UI_SHOW || h.type != screen) continue;
    auto r = h.body.get<ScreenRequest>();
    // A body that is no ScreenRequest still adds an empty entry, so the size of the result equals
    // the number of times the screen was asked for.
    out.push_back(r ? r->data : rt::Any());
  }
  return out;
}

}  // namespace kxtest
