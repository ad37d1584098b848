#include "kx/view/ScreenList.h"

#include "kx/base/ui/ScreenCatalog.h"
#include "kx/view/ui/system/UIAnimation.h"
#include "kx/view/ui/system/UICreateCompany.h"
#include "kx/view/ui/system/UICreateRole.h"
#include "kx/view/ui/system/UIShowTip.h"

// One line per screen, grouped by area folder as under ui/.
void registerScreens() {
  // system/
  ScreenCatalog::add<UIShowTip>();
  ScreenCatalog::add<UIAnimation>();
  ScreenCatalog::add<UICreateRole>();
  ScreenCatalog::add<UICreateCompany>();
}
