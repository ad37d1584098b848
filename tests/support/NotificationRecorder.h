#pragma once
// Hears the notifications a test names and keeps them in order with their bodies; a body that
// is a mediator (a screen, a state) is kept by its NAME only, so that hearing it never keeps
// it alive past its removal.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kx/util/DialogRecord.h"
#include "runtime/core/Any.h"
#include "runtime/mvc/Mediator.h"

namespace kxtest {

class NotificationRecorder : public rt::Mediator {
 public:
  struct Heard {
    std::string name, type;
    rt::Any body;          // none when it was a mediator
    std::string mediator;  // that mediator's NAME
  };

  explicit NotificationRecorder(std::vector<std::string> interests, const std::string& name = "NotificationRecorder");

  std::vector<std::string> listNotificationInterests() const override { return interests_; }
  void handleNotification(const rt::Notification& n) override;

  // Names in the order heard; how often one was heard.
  std::vector<std::string> names() const;
  int count(std::string_view name) const;
  // The types of one notification, in order.
  std::vector<std::string> types(std::string_view name) const;
  // The bodies' values, as text, of one notification.
  std::vector<std::string> values(std::string_view name) const;
  // The shared dialogs asked for (screen requests carrying a dialog record), in order.
  std::vector<DialogRecord> dialogRecords() const;
  std::vector<std::string> dialogs() const;
  // The screen's data of every request for that screen NAME.
  std::vector<rt::Any> requests(std::string_view screen) const;
  // One line each: "show:NAME[:data]" for a screen request, else "name:value", or "name:type"
  // for an object body.
  std::vector<std::string> lines() const;
  void clear() { heard.clear(); }

  std::vector<Heard> heard;
  // Runs as each is heard, for what must be read at that moment.
  std::function<void(const rt::Notification&)> onHeard;
  // Off: nothing is kept in `heard`, so no body outlives its notification here.
  bool keep = true;

 private:
  std::vector<std::string> interests_;
};

}  // namespace kxtest
