#include "kx/view/ScreenList.h"

#include "kx/base/ui/ScreenCatalog.h"
#include "kx/view/ui/film/UIFilmMain.h"
#include "kx/view/ui/goods/UIGoodsList.h"
#include "kx/view/ui/goods/UIGoodsMain.h"
#include "kx/view/ui/goods/UIGoodsProduce.h"
#include "kx/view/ui/goods/UISalesResults.h"
#include "kx/view/ui/system/UIAnimation.h"
#include "kx/view/ui/system/UICreateCompany.h"
#include "kx/view/ui/system/UICreateRole.h"
#include "kx/view/ui/system/UIShowTip.h"

// One line per screen, its class and its NAME, grouped by area folder as under ui/.
void registerScreens() {
  // system/
  ScreenCatalog::add<UIShowTip, "UIShowTip">();
  ScreenCatalog::add<UIAnimation, "cg_animation">();
  ScreenCatalog::add<UICreateRole, "create_role">();
  ScreenCatalog::add<UICreateCompany, "create_company">();
  // film/
  ScreenCatalog::add<UIFilmMain, "UIFilmMain">();
  // goods/
  ScreenCatalog::add<UIGoodsMain, "UIGoodsMain">();
  ScreenCatalog::add<UIGoodsList, "UIGoodsList">();
  ScreenCatalog::add<UIGoodsProduce, "UIGoodsProduce">();
  ScreenCatalog::add<UISalesResults, "UISalesResults">();
}
