/*
 * Asks the server for the ids of the epic actors that can be searched and turns them into table
 * rows kept on the user proxy, where later showings find them again. Loading numbers the stage
 * buttons and starts the request; the reply fills the list and redraws. Drawing goes through
 * showStage, which filters that list by stage and city into candidates_ and features the first
 * entry. The OK button opens the paged list with whatever candidates_ then holds.
 */
#include "kx/view/ui/city/UIPubRecommended.h"

#include <string>

#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/PubUtil.h"
#include "kx/proxy/vo/StreetDB.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/city/UIPubRecommendedItem.h"
#include "runtime/mvc/Facade.h"

namespace {

// Added to the 1-based button number to get the actor stage: button 1 gives 5 + 1 = 6, button 4
// gives 5 + 4 = 9.
constexpr int kFirstStage = 5;
constexpr int kNoHead = 1;

}  // namespace

UIPubRecommended::UIPubRecommended() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIPubRecommended::bindTable() const {
  static const BindTable table = Binds<UIPubRecommended>(UIBase::baseTable())
                                     .KX_BIND(itemsButton)
                                     .KX_BIND(image)
                                     .KX_BIND(txtTip)
                                     .KX_BIND(itemsType)
                                     .KX_BIND(btnOK);
  return table;
}

UserProxy* UIPubRecommended::user() {
  if (!userProxy_ && facade()) userProxy_ = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  return userProxy_.get();
}

// Data without a street yields city 0, which goes into the candidate filter like any other id.
int UIPubRecommended::cityId() const {
  auto street = data().get<StreetDB>();
  return street ? street->city_id : 0;
}

void UIPubRecommended::loadRhand() {
  UIBase::loadRhand();
  for (std::size_t i = 0; i < itemsButton.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    // The number stored here is what itemsButtonHandler reads back, so it has to stay 1-based.
    // Buttons beyond STAGES are blanked and hidden.
    itemsButton[i]->setData(rt::Value(n));
    itemsButton[i]->setText(n <= STAGES ? getLang("itemsButton" + std::to_string(n)) : "");
    itemsButton[i]->setVisible(n <= STAGES);
  }
  btnOK->setText(getLang("btnOK"));
  fetch();
  showStage(1);
}

void UIPubRecommended::update() {
  if (!loaded()) return;
  // A second sign-in empties the list; the first fetch alone would leave it so.
  UserProxy* u = user();
  if (u && u->searchableEpicList.empty()) fetch();
  showStage(1);
}

void UIPubRecommended::fetch() {
  // Loading and updating can both ask in quick succession; the flag keeps it to one open request.
  // Both the reply and the failure clear it, or no later fetch could start.
  if (fetching_ || !AppUtil::AMF) return;
  fetching_ = true;
  // The callbacks hold only a weak reference to this token, which expires with the screen; they
  // test it before touching any member.
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open(
      GET_EPIC, {},
      [this, alive](const rt::Value& reply) {
        if (alive.expired()) return;
        fetching_ = false;
        amfRhand(reply);
      },
      [this, alive](const rt::Value&) {
        if (!alive.expired()) fetching_ = false;
      });
}

void UIPubRecommended::amfRhand(const rt::Value& reply) {
  UserProxy* u = user();
  if (!u || !AppUtil::db) return;
  // A reply that is not a list leaves the ids empty, and the stored list is still replaced.
  std::vector<std::int32_t> ids;
  if (reply.isArray() || reply.isVector())
    for (std::size_t i = 0; i < reply.size(); ++i) ids.push_back(reply.at(i).toInt());
  u->searchableEpicList = PubUtil::epicList(ids, AppUtil::db->actor(), u->actorList);
  showStage(1);
}

void UIPubRecommended::itemsButtonHandler(UIButton& button) { showStage(button.data().value().toInt()); }

void UIPubRecommended::showStage(int n) {
  UserProxy* u = user();
  // Cleared first, so that without a user or tables the stage counts as having no candidate and
  // the OK button is disabled.
  candidates_.clear();
  if (u && AppUtil::db)
    candidates_ = PubUtil::candidates(u->searchableEpicList, kFirstStage + n, cityId(), AppUtil::db->street());
  btnOK->setEnable(!candidates_.empty());
  if (candidates_.empty()) {
    image->setHeadID(kNoHead);
    txtTip->setText(getLang("txtTip"));
    for (const auto& t : itemsType) t->setText("");
    return;
  }
  // The featured actor is simply the front row, so this view depends on the order in which
  // PubUtil::candidates returns them.
  const ActorDB& a = candidates_.front();
  image->setHeadID(a.head_id);
  txtTip->setText("");
  const std::vector<rt::Value> values = {rt::Value(Lang::plain(a.actor_name)),
                                         rt::Value(a.growth),
                                         rt::Value(a.talent1),
                                         rt::Value(a.talent2),
                                         rt::Value(a.talent3),
                                         rt::Value(a.talent4)};
  // Field i takes label i + 1 and value i: field 0 shows the name through itemsType1, field 5 the
  // fourth talent through itemsType6. Surplus fields are blanked.
  for (std::size_t i = 0; i < itemsType.size(); ++i)
    itemsType[i]->setText(i < values.size() ? getLang("itemsType" + std::to_string(i + 1), {values[i]}) : "");
}

void UIPubRecommended::btnOKHandler() {
  if (candidates_.empty()) return;
  // The list is copied, so choosing another stage here later does not alter what the opened screen
  // holds.
  AppUtil::send(Notis::UI_SHOW,
                ScreenClass::body<UIPubRecommendedItem>(rt::Any(std::make_shared<std::vector<ActorDB>>(candidates_))),
                UIPubRecommendedItem::NAME);
}
