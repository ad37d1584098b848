#pragma once
// Paths to controls, as the tutorial guide names its targets: the name of a registered mediator,
// then bound members and list elements joined by "." (`city_main.itemsLine1.btnOK`). A drag
// list's name stands for its first shown row. The game state is reached by its fields:
// `GameMediator.top.timePanel.dragPage` is the first row of the top bar's countdown list. Art
// children that no control binds (labels) are found by child name in the display tree.

#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace rt {
class Facade;
class Mediator;
}  // namespace rt
class KXMediator;

namespace scenario {

struct PathError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Target {
  std::shared_ptr<rt::Mediator> owner;  // the mediator the path starts from
  std::shared_ptr<KXMediator> control;  // the bound control the path ends at, when it does
  rt::DisplayObjectPtr view;
};

// The view of a mediator: a view mediator's content, else its view component.
rt::DisplayObjectPtr viewOf(const rt::Mediator& m);

// Throws PathError naming the step that finds nothing.
Target resolvePath(rt::Facade& facade, const std::string& path);

}  // namespace scenario
