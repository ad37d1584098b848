/*
 * Holds two optional handlers and passes a loaded value to either; an empty one is skipped, so
 * callers need not test it.
 */
#pragma once
// The pair of callbacks of one request.

#include "kx/base/loader/LoadVO.h"

class BackVO {
 public:
  LoadHandler rhand;
  LoadHandler fhand;

  static void call(const LoadHandler& callback, const LoadVOPtr& value) {
    if (callback) callback(value);
  }
  void callRhand(const LoadVOPtr& value) const { call(rhand, value); }
  void callFahnd(const LoadVOPtr& value) const { call(fhand, value); }
};
