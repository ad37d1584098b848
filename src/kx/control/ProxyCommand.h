#pragma once
// The model's part of start-up: nothing is registered until sign-in.

#include "runtime/mvc/SimpleCommand.h"

class ProxyCommand : public rt::SimpleCommand {};
