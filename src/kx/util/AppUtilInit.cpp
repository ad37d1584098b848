/*
 * Sets loader and scale, then starts the facade; once a facade exists, a further call changes
 * nothing.
 */
#include "kx/base/KXFacade.h"
#include "kx/base/manage/ILoaderManager.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"

void AppUtil::init(rt::Any root, std::unique_ptr<ILoaderManager> loader, double s) {
  if (facade) return;
  load = std::move(loader);
  scale = s;
  facade = std::make_unique<KXFacade>();
  facade->startup(std::move(root));
  lang = std::make_unique<Lang>();
}
