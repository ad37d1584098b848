#pragma once
// The body of UI_SHOW: a screen class alone, or the class with the screen's data (the list of
// two of the protocol), or no class at all, when the sender names the screen by its NAME only
// and the screen layer makes it from the catalogue (ScreenCatalog.h). The type of the
// notification is always the screen's NAME.
//
//   AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIFilmMain>(), UIFilmMain::NAME);
//   AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIAnimation>(rt::Value(2)), UIAnimation::NAME);
//   AppUtil::send(Notis::UI_SHOW, ScreenClass::named(rt::Any(quest)), "UIAcceptTask");

#include <functional>
#include <memory>
#include <utility>

#include "runtime/core/Any.h"

class UIBase;

struct ScreenClass {
  // Makes the screen; creating it starts loading its package and language file.
  std::function<std::shared_ptr<UIBase>()> create;

  template <class T>
  static ScreenClass of() {
    return {[] { return std::static_pointer_cast<UIBase>(std::make_shared<T>()); }};
  }
  // The class alone.
  template <class T>
  static rt::Any body() {
    return rt::Any::of(of<T>());
  }
  // The class and the data.
  template <class T>
  static rt::Any body(rt::Any data);
  // The data of a screen named by the notification's type alone.
  static rt::Any named(rt::Any data);
};

// The list of two: the class and the screen's data. An empty class leaves the screen to the
// catalogue.
struct ScreenRequest {
  ScreenClass cls;
  rt::Any data;
};

template <class T>
rt::Any ScreenClass::body(rt::Any data) {
  return rt::Any::of(ScreenRequest{of<T>(), std::move(data)});
}

inline rt::Any ScreenClass::named(rt::Any data) { return rt::Any::of(ScreenRequest{{}, std::move(data)}); }
