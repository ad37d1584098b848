#pragma once
// The channel's sign-in state. For now it stands in for the sign-in screen with an empty
// stage, so that start-up and "exit_login" have a state to swap in; the sign-in screen
// itself replaces this.

#include "runtime/mvc/Mediator.h"

class LoginForTovrelMediator : public rt::Mediator {
 public:
  static constexpr const char* NAME = "LoginForTovrelMediator";
  LoginForTovrelMediator();
};
