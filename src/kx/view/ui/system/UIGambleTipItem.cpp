/*
 * Turns one prize record into a picture and a label such as a name followed by x5. The item table
 * is asked first; codes it does not have fall back to the language texts or to the bare quantity.
 */
#include "kx/view/ui/system/UIGambleTipItem.h"

#include <cstdlib>
#include <string>

#include "kx/proxy/vo/ItemDB.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"

const BindTable& UIGambleTipItem::bindTable() const {
  static const BindTable table = Binds<UIGambleTipItem>().KX_BIND(image).KX_BIND(txtName);
  return table;
}

void UIGambleTipItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  const rt::Value& prize = data().value();
  if (!prize.isMap()) {
    // Picture and text are emptied as well, so a reused row keeps nothing of its former prize.
    setVisible(false);
    image->setUrl("");
    txtName->setText("");
    return;
  }
  setVisible(true);
  const int code = prize.get("item_id").toInt();
  const std::string count = "x" + std::to_string(prize.get("quantity").toInt());
  const ItemDB* item = nullptr;
  if (AppUtil::db) {
    const auto& items = AppUtil::db->item();
    if (auto it = items.find(code); it != items.end()) item = &it->second;
  }
  if (item) {
    txtName->setText(Lang::plain(item->item_name + count));
  } else if (code > 0) {
    // An item the tables do not know has no name to show.
    txtName->setText(count);
  } else {
    // Code -2 with quantity 5 gives the text name2 followed by x5.
    txtName->setText(getLang("name" + std::to_string(std::abs(code))) + count);
  }
  if (code > 0) {
    image->setGoodsType(item ? item->item_image : code);
  } else {
    image->setOther(code);
  }
}
