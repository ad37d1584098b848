#pragma once
// A rating clip whose frames 1 to 10 show the values.

#include "kx/base/ui/KXMediator.h"

class UIStar : public KXMediator {
 public:
  using KXMediator::KXMediator;

  int min = 1;
  int max = 10;

  void setViewComponent(rt::Any view) override;
  int value() const { return value_; }
  void setValue(int v);

 private:
  int value_ = 0;
};
