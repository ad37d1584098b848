/*
 * Resolves a dotted path to the display object a scenario step acts on. resolvePath takes the
 * first word as a mediator's name, swaps the game state for one of its panels when more words
 * follow, and then tries the bound controls before it searches the display tree by child name.
 * Each miss throws PathError, so a returned Target has an owner and a view.
 */
#include "Paths.h"

#include <sstream>
#include <utility>

#include "kx/base/ui/BindPath.h"
#include "kx/base/ui/KXMediator.h"
#include "kx/view/state/GameMediator.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/mvc/Facade.h"
#include "runtime/mvc/Mediator.h"

namespace scenario {

namespace {

// The first word of `path`, taken off it.
std::string head(std::string& path) {
  size_t dot = path.find('.');
  std::string first = path.substr(0, dot);
  path = dot == std::string::npos ? std::string() : path.substr(dot + 1);
  return first;
}

// The game state holds its panels in fields, not in a bind table.
std::shared_ptr<rt::Mediator> gameField(GameMediator& game, const std::string& field) {
  if (field == "top") return game.top;
  if (field == "office") return game.office;
  if (field == "officePresident") return game.officePresident;
  throw PathError("GameMediator has top, office and officePresident, not " + field);
}

}  // namespace

rt::DisplayObjectPtr viewOf(const rt::Mediator& m) {
  if (const auto* kx = dynamic_cast<const KXMediator*>(&m)) return kx->content();
  return m.getViewComponent().get<rt::DisplayObject>();
}

Target resolvePath(rt::Facade& facade, const std::string& path) {
  Target t;
  std::string rest = path;
  std::string name = head(rest);
  std::string walked = name;
  t.owner = facade.retrieveMediator(name);
  if (!t.owner) throw PathError("no screen or mediator named " + name);
  if (auto game = std::dynamic_pointer_cast<GameMediator>(t.owner); game && !rest.empty()) {
    std::string field = head(rest);
    walked += "." + field;
    // `GameMediator.top.timePanel` goes on with owner set to the top panel and rest cut to
    // `timePanel`.
    t.owner = gameField(*game, field);
    if (!t.owner) throw PathError(walked + " is not made yet");
  }
  if (rest.empty()) {
    t.view = viewOf(*t.owner);
    if (!t.view) throw PathError(walked + " has no view");
    return t;
  }
  if (auto kx = std::dynamic_pointer_cast<KXMediator>(t.owner)) {
    // Bound names win over art names. A null result leaves control empty and lets the search below
    // try the same words.
    if ((t.control = findByPath(*kx, rest))) {
      t.view = t.control->content();
      if (!t.view) throw PathError(path + " is bound to no view");
      return t;
    }
  }
  rt::DisplayObjectPtr at = viewOf(*t.owner);
  std::stringstream parts(rest);
  std::string part;
  while (at && std::getline(parts, part, '.')) {
    auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(at);
    // Each part is searched for inside the object the last one found; an object that is no
    // container makes at null and ends the walk.
    at = c ? c->findDescendant<rt::DisplayObject>(part) : nullptr;
  }
  if (!at) throw PathError("nothing at " + path);
  t.view = at;
  return t;
}

}  // namespace scenario
