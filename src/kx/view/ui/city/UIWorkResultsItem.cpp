/*
 * Turns one result into a row and leads from that row to the related screen. The result type
 * decides the label, the table searched for the name, the picture key and the jump target, so a
 * new type needs a case in both show and jumpTarget. Rows are reused for different results, which
 * is why show writes the lines and the picture afresh at each call.
 */
#include "kx/view/ui/city/UIWorkResultsItem.h"

#include "kx/proxy/type/Notis.h"
#include "kx/proxy/type/ResultStatus.h"
#include "kx/proxy/vo/ResultVO.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/city/UIWorkResults.h"
#include "runtime/kit/Format.h"

namespace {

constexpr int kJob = 1;
constexpr int kSearch = 2;
constexpr int kBurn = 3;
constexpr int kOrdinaryCd = 1;
constexpr int kHdCd = 2;
constexpr int kCdPicture = 2;

// Compares the row's own work_id rather than the map key, scanning until the first match. The
// pointer refers into the loaded table, so it is used at once and not kept.
const WorkDB* findWork(int workId) {
  if (!AppUtil::db) return nullptr;
  for (const auto& [id, row] : AppUtil::db->work())
    if (row.work_id == workId) return &row;
  return nullptr;
}

const SearchDB* findSearch(int searchId) {
  if (!AppUtil::db) return nullptr;
  for (const auto& [id, row] : AppUtil::db->search())
    if (row.search_id == searchId) return &row;
  return nullptr;
}

}  // namespace

const BindTable& UIWorkResultsItem::bindTable() const {
  static const BindTable table = Binds<UIWorkResultsItem>().KX_BIND(image).KX_BIND(itemsType).KX_BIND(btnOther1);
  return table;
}

const char* UIWorkResultsItem::jumpTarget(int resultType) {
  switch (resultType) {
    case kJob:
      return "UIStarActorList";
    case kSearch:
      return "UISeachActor";
    case kBurn:
      return "UIGoodsList";
    default:
      return "";
  }
}

void UIWorkResultsItem::setData(rt::Any value) {
  UIBaseControl::setData(value);
  auto result = data().get<ResultVO>();
  // Visibility is settled before the contents, and a hidden row keeps its old texts, since show
  // runs only for a real result.
  setVisible(result != nullptr);
  if (result) show(*result);
}

void UIWorkResultsItem::setLine(std::size_t index, const std::string& text) {
  // A layout with fewer text lines than show writes simply drops the extra ones.
  if (index < itemsType.size()) itemsType[index]->setText(text);
}

void UIWorkResultsItem::show(const ResultVO& result) {
  const std::string color = result.result_status == ResultStatus::IS_RAED ? READ_COLOR : UNREAD_COLOR;
  std::string label;
  std::string name;
  // A row that names nothing shows no picture rather than the one of the result it held before.
  std::string picture;
  switch (result.result_type) {
    case kJob:
      label = getLang("type1");
      if (const WorkDB* work = findWork(result.event_id)) {
        name = work->work_name;
        // Builds the key from id and type: work 12 of type 3 gives "12_3".
        picture = std::to_string(work->work_id) + "_" + std::to_string(work->work_type);
      }
      break;
    case kSearch:
      label = getLang("type2");
      if (const SearchDB* search = findSearch(result.event_id)) {
        name = search->search_name;
        // Search 7 gives "1_1_7"; the prefix is fixed.
        picture = "1_1_" + std::to_string(search->search_id);
      }
      break;
    case kBurn:
      label = getLang("type3");
      // For a burn, event_id is the kind of CD and not a table id. A value other than 1 or 2
      // leaves the name empty, and with it the picture.
      if (result.event_id == kOrdinaryCd) name = getLang("type4");
      if (result.event_id == kHdCd) name = getLang("type5");
      if (!name.empty()) picture = std::to_string(kCdPicture);
      break;
    default:
      break;
  }
  // Table names and the server's wording are outside text: escaped inside the markup.
  setLine(0, getLang("itemsType1", {rt::Value(Lang::plain(label + name)), rt::Value(color)}));
  setLine(1, getLang("itemsType2", {rt::Value(Lang::plain(result.text)), rt::Value(color)}));
  // event_time is in seconds and the formatter gets milliseconds, hence the factor; converting to
  // double first keeps the product out of integer arithmetic.
  setLine(2,
          getLang("itemsType3", {rt::Value(rt::formatDateTime(double(result.event_time) * 1000.0)), rt::Value(color)}));
  if (picture.empty())
    image->setUrl("");
  else
    image->setWork(picture);
}

void UIWorkResultsItem::jump() {
  auto result = data().get<ResultVO>();
  if (!result) return;
  const std::string target = jumpTarget(result->result_type);
  // A type without a target opens nothing, but the inbox is still hidden.
  if (!target.empty()) AppUtil::send(Notis::UI_SHOW, {}, target);
  AppUtil::send(Notis::UI_HIDE, rt::Value(UIWorkResults::NAME));
}
