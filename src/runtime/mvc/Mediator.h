#pragma once
// A mediator owns one view and connects it to the rest of the application: it names the
// notifications it handles and handles them. Registered with a Facade under its name.

#include <string>
#include <vector>

#include "runtime/core/Any.h"
#include "runtime/mvc/Notification.h"
#include "runtime/mvc/Notifier.h"

namespace rt {

class Mediator : public Notifier {
 public:
  explicit Mediator(std::string name, Any viewComponent = {});

  const std::string& getMediatorName() const { return name_; }
  const Any& getViewComponent() const { return view_; }
  // The view-setting step; subclasses extend it to bind or release their view.
  virtual void setViewComponent(Any view) { view_ = std::move(view); }

  // Read once, at registration.
  virtual std::vector<std::string> listNotificationInterests() const { return {}; }
  virtual void handleNotification(const Notification&) {}
  virtual void onRegister() {}
  virtual void onRemove() {}

 private:
  std::string name_;
  Any view_;
};

}  // namespace rt
