/*
 * Fills the product department's screen with status lines computed from the player model and opens
 * the released films list from its first button. UIDepartmentHub drives it through the overridden
 * methods, and an UPDATE_DATA note, sent after a burn or a deletion, is its sign to refresh.
 */
#include "kx/view/ui/goods/UIGoodsMain.h"

#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/DepartmentUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/goods/UIGoodsList.h"

namespace {

std::string ratio(int count, int max) { return std::to_string(count) + "/" + std::to_string(max); }

}  // namespace

UIGoodsMain::UIGoodsMain() : UIDepartmentHub(FILE_NAME, NAME, COUNTER_KEY, "@ui.open_goods") {}

void UIGoodsMain::loadRhand() {
  UIDepartmentHub::loadRhand();
  for (std::size_t i = 0; i < itemsButton.size(); ++i) {
    itemsButton[i]->setText(getLang("btn" + std::to_string(i + 1)));
    // Buttons after the first stay off, in step with buttonHandler(), which answers number 1
    // alone.
    if (i > 0) itemsButton[i]->setEnable(false);
  }
}

std::vector<std::string> UIGoodsMain::statusLines() const {
  auto u = user();
  if (!u) return {getLang("txtdp")};
  const int level = DepartmentUtil::productLevel(u->playerVO);
  // With film_quantity at 0 the line shows a bare "0"; otherwise 3 films of at most 10 show as
  // "3/10".
  const std::string top =
      u->playerVO.film_quantity == 0 ? "0" : ratio(static_cast<int>(u->filmList.size()), u->productFilmMax());
  return {getLang("txtdp"),
          getLang("txtLevel", {level}),
          getLang("txtCon", {u->cdWriterCount()}),
          getLang("txtQuality", {0}),
          getLang("txtCD", {ratio(u->makingGoodsCount(), u->makeGoodsMax())}),
          getLang("txtGCD", {ratio(u->makingHightGoodsCount(), u->makeHightGoodsMax())}),
          getLang("txtTop", {top})};
}

void UIGoodsMain::buttonHandler(int number) {
  if (number == 1) AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIGoodsList>(), UIGoodsList::NAME);
}

std::vector<std::string> UIGoodsMain::refreshInterests() const { return {UIGoodsList::UPDATE_DATA}; }
