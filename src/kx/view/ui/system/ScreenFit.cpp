/*
 * Stretches a screen's content to the full display, doing nothing until both the view and its
 * package exist.
 */
#include "kx/view/ui/system/ScreenFit.h"

#include "kx/base/loader/KXLoader.h"
#include "kx/base/ui/UIBase.h"
#include "kx/util/AppUtil.h"

void ScreenFit::fill(UIBase& screen) {
  auto view = screen.content();
  const auto& loader = screen.loader();
  if (!view || !loader || !loader->package) return;
  view->setX(0);
  view->setY(0);
  const double w = loader->package->stageWidth;
  const double h = loader->package->stageHeight;
  // An 800-wide package on a 1200-wide screen gets 1.5; a zero size would divide by zero.
  if (w > 0) view->setScaleX(AppUtil::size.width / w);
  if (h > 0) view->setScaleY(AppUtil::size.height / h);
}
