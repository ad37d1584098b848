#pragma once
// Base of the single controls bound to one named child each.

#include "kx/base/ui/KXMediator.h"

class UIControl : public KXMediator {
 public:
  using KXMediator::KXMediator;
};
