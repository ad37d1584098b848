/*
 * Turns a notification body or a view into the rectangle a layer scales itself to, with its origin
 * at 0, 0.
 */
#include "kx/view/layer/office/LayerStage.h"

#include "kx/util/AppUtil.h"
#include "runtime/display/Stage.h"

namespace LayerStage {

rt::Rect size(const rt::Any& body, const rt::DisplayObject* view) {
  const rt::Stage* stage = nullptr;
  // An empty body, as passed at registration, falls through to the view.
  if (auto carried = body.get<rt::Stage>()) stage = carried.get();
  if (!stage && view) stage = view->stage();
  if (!stage) return AppUtil::size;
  return rt::Rect{0, 0, static_cast<double>(stage->stageWidth()), static_cast<double>(stage->stageHeight())};
}

}  // namespace LayerStage
