/*
 * Runs the form that founds a company: the player picks a city, types a name or asks the server
 * for a random one, and sends both. begin() sets up the city buttons, the name input and the
 * role's details, and selects the first city. A click on a city goes through the same handler,
 * which keeps selectedCityDB in step with the texts. create() needs a passing name, a connection
 * and a selected city, and the screen closes only in the server's reply.
 */
#include "kx/view/ui/system/UICreateCompany.h"

#include <utility>

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/FilterUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/system/ScreenFit.h"
#include "runtime/mvc/Facade.h"

UICreateCompany::UICreateCompany() : UIBase(FILE_NAME, NAME) {}

const BindTable& UICreateCompany::bindTable() const {
  static const BindTable table = Binds<UICreateCompany>(UIBase::baseTable())
                                     .KX_BIND(txtComp)
                                     .KX_BIND(txtRole)
                                     .KX_BIND(txtSex)
                                     .KX_BIND(txtBackground)
                                     .KX_BIND(imgHead)
                                     .KX_BIND(itemsCity)
                                     .KX_BIND(txtCity)
                                     .KX_BIND(txtPeople)
                                     .KX_BIND(txtCityMem)
                                     .KX_BIND(btnAuto)
                                     .KX_BIND(btnCreate);
  return table;
}

void UICreateCompany::onRegister() {
  UIBase::onRegister();
  if (facade()) userProxy = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
}

void UICreateCompany::loadRhand() {
  UIBase::loadRhand();
  begin();
  // Marks that begin() has just run, so the next update() skips it. That update clears the flag,
  // and later showings start the form afresh.
  fresh_ = true;
}

void UICreateCompany::update() {
  // The screen stays registered: a later player signing in during the same run must not find
  // the last one's city and company name.
  if (!std::exchange(fresh_, false)) begin();
  ScreenFit::fill(*this);
}

void UICreateCompany::begin() {
  // Cleared before the buttons are filled, so an empty city table leaves no selection and create()
  // sends nothing.
  selectedCityDB.reset();
  // Cities beyond the buttons are not offered.
  std::size_t n = 0;
  if (AppUtil::db) {
    for (const auto& [id, city] : AppUtil::db->city()) {
      // n counts the buttons filled so far and carries on into the loop below: three cities on
      // five buttons hide the last two.
      if (n >= itemsCity.size()) break;
      itemsCity[n]->setData(rt::Any::of(city));
      itemsCity[n]->setText(Lang::plain(city.city_name));
      itemsCity[n]->setVisible(true);
      ++n;
    }
  }
  // A button without a city would be a blank one: it is not shown.
  for (; n < itemsCity.size(); ++n) {
    itemsCity[n]->setData({});
    itemsCity[n]->setText("");
    itemsCity[n]->setVisible(false);
  }
  // Selecting through the click handler sets the highlight, the texts and selectedCityDB together.
  if (!itemsCity.empty()) itemsCityHandler(*itemsCity[0]);
  input_.attach(txtComp);
  showRole();
  ScreenFit::fill(*this);
}

void UICreateCompany::showRole() {
  // The proxy may not have been there when the screen registered, so it is looked up again.
  if (!userProxy && facade()) userProxy = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  if (!userProxy) return;
  const PlayerVO& player = userProxy->playerVO;
  txtRole->setText(Lang::plain(player.player_name));
  imgHead->setUrl(VOUtil::getRoleHeadPath(player.origin_id, player.sex));
  txtSex->setText(VOUtil::getRoleSex(player.sex));
  std::string background;
  if (AppUtil::db) {
    const auto& rows = AppUtil::db->origin();
    auto it = rows.find(player.origin_id);
    if (it != rows.end()) background = it->second.origin_name;
  }
  txtBackground->setText(Lang::plain(background));  // a missing row leaves it empty
}

void UICreateCompany::itemsCityHandler(UIButton& button) {
  // Every highlight is removed before one is set, so at most one button keeps it.
  for (const auto& b : itemsCity) b->setFilters({});
  button.setFilters(FilterUtil::MOUSE_DOWN());
  auto city = button.data().get<CityDB>();
  // A button without a city changes neither the texts nor the earlier selection.
  if (!city) return;
  selectedCityDB = *city;
  txtCity->setText(Lang::plain(city->city_name));
  long long people = 0;
  if (AppUtil::db) {
    // A city's population is the sum over its streets: two streets of 300 and 500 show 800.
    // Without the tables it shows 0.
    for (const auto& [id, street] : AppUtil::db->street())
      if (street.city_id == city->city_id) people += street.population;
  }
  txtPeople->setText(getLang("city_people", {static_cast<double>(people)}));
  txtCityMem->setText(Lang::plain(city->description));
}

void UICreateCompany::randomCompany() {
  if (!AppUtil::AMF) return;
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open("Vr_player.random_company", {}, [this, alive](const rt::Value& name) {
    // The reply may come after the screen is gone, and one that is not a string leaves the typed
    // name alone.
    if (!alive.expired() && name.isString()) txtComp->setText(Lang::plain(name.toString()));
  });
}

void UICreateCompany::create() {
  // The name is checked first, so a bad one shows its message even without a connection. The city
  // test must come before selectedCityDB is read below.
  if (!input_.check(getLang("cmp_name_error")) || !AppUtil::AMF || !selectedCityDB) return;
  std::weak_ptr<int> alive = alive_;
  // The name goes out as typed, the same text that check() measured.
  AppUtil::AMF->open("Vr_player.create_company", {input_.typed(), selectedCityDB->city_id},
                     [this, alive](const rt::Value&) {
                       if (alive.expired()) return;
                       AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
                       // The screen stays registered after hiding, so the input is released here;
                       // begin() attaches it again at a later showing.
                       input_.detach();
                       AppUtil::send(INIT_PLAYER_LIST, rt::Value(true));
                     });
}
