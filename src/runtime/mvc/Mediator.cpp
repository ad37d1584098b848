/*
 * Defines the mediator's constructor and the common sending step, which needs the full Facade type
 * that Notifier.h only declares.
 */
#include "runtime/mvc/Mediator.h"

#include "runtime/mvc/Facade.h"

namespace rt {

Mediator::Mediator(std::string name, Any viewComponent) : name_(std::move(name)), view_(std::move(viewComponent)) {}

void Notifier::sendNotification(const std::string& name, Any body, std::string type) const {
  if (facade_) facade_->sendNotification(name, std::move(body), std::move(type));
}

}  // namespace rt
