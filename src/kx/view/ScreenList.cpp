/*
 * Fills the catalogue that MsgLayerMediator searches when a UI_SHOW names a screen without giving
 * its class. The layer calls this in its constructor, ahead of the first request. The office doors
 * in CenterPresidentMediator depend on it too, as they send nothing but a name such as
 * "UIGoodsMain" or "UIFilmMain".
 */
#include "kx/view/ScreenList.h"

#include "kx/base/ui/ScreenCatalog.h"
#include "kx/view/ui/city/CityLayerMediator.h"
#include "kx/view/ui/city/UIWorkResults.h"
#include "kx/view/ui/film/UIFilmChooseActor.h"
#include "kx/view/ui/film/UIFilmChooseDirector.h"
#include "kx/view/ui/film/UIFilmChoosePeople.h"
#include "kx/view/ui/film/UIFilmChooseScript.h"
#include "kx/view/ui/film/UIFilmMain.h"
#include "kx/view/ui/film/UIFilmManagementScript.h"
#include "kx/view/ui/film/UIFilmScriptScenarist.h"
#include "kx/view/ui/film/UIFilmScriptScenaristItem.h"
#include "kx/view/ui/film/UIFilmScriptScore.h"
#include "kx/view/ui/film/UIFilmScriptTheme.h"
#include "kx/view/ui/film/UIFilmScriptType.h"
#include "kx/view/ui/film/UIFilmTakenResults.h"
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
  // The string is what a sender puts in the type of UI_SHOW: "cg_animation" creates a UIAnimation.
  // The layer looks for a live screen under the same string, so it has to match the mediator's own
  // name for a repeated request to find the first instance.
  ScreenCatalog::add<UIAnimation, "cg_animation">();
  ScreenCatalog::add<UICreateRole, "create_role">();
  ScreenCatalog::add<UICreateCompany, "create_company">();
  // film/
  ScreenCatalog::add<UIFilmMain, "UIFilmMain">();
  ScreenCatalog::add<UIFilmScriptType, "film_script_type">();
  ScreenCatalog::add<UIFilmScriptTheme, "film_script_theme">();
  ScreenCatalog::add<UIFilmScriptScenarist, "film_script_scenarist">();
  // The key does not follow the class name here, so search for the string when looking for
  // senders.
  ScreenCatalog::add<UIFilmScriptScenaristItem, "film_script_scenaristlist">();
  ScreenCatalog::add<UIFilmScriptScore, "film_script_score">();
  ScreenCatalog::add<UIFilmManagementScript, "film_management_script">();
  ScreenCatalog::add<UIFilmChooseScript, "film_choose_script">();
  ScreenCatalog::add<UIFilmChoosePeople, "film_choose_people">();
  ScreenCatalog::add<UIFilmChooseActor, "UIFilChooseActor">();
  ScreenCatalog::add<UIFilmChooseDirector, "UIFilmChooseDirector">();
  ScreenCatalog::add<UIFilmTakenResults, "UIFilmTakenResults">();
  // city/
  ScreenCatalog::add<CityLayerMediator, "city_main">();
  ScreenCatalog::add<UIWorkResults, "UIWorkResults">();
  // goods/
  ScreenCatalog::add<UIGoodsMain, "UIGoodsMain">();
  ScreenCatalog::add<UIGoodsList, "UIGoodsList">();
  ScreenCatalog::add<UIGoodsProduce, "UIGoodsProduce">();
  ScreenCatalog::add<UISalesResults, "UISalesResults">();
}
