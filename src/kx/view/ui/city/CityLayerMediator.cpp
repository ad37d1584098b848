/*
 * Keeps one current place, given by `targetName` (city or street) and `cityid`, and draws the
 * whole panel for it. A city tab or a street notification sets both and calls showPannel, which
 * labels the buttons, sets the picture and opens the introduction. The introduction takes its
 * figures from the cache or asks the server, and a reply is stored under its own place but drawn
 * only if that place is still the current one.
 */
#include "kx/view/ui/city/CityLayerMediator.h"

#include <algorithm>
#include <cmath>

#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/proxy/util/NewsUtil.h"
#include "kx/proxy/util/ProcessCheck.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "runtime/mvc/Facade.h"

namespace {

constexpr int kMall = 1;
constexpr int kStudio = 2;
constexpr int kChooser = 3;
constexpr int kBack = 4;
constexpr int kPub = 5;
constexpr int kIntroduction = 1;

// The search goes on behind the inserted text, so a value that itself contains the mark cannot
// keep the loop running.
std::string replaced(std::string text, const std::string& with) {
  static const std::string mark = "{0}";
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
    text.replace(at, mark.size(), with);
  return text;
}

std::shared_ptr<UserProxy> userOf(const rt::Facade* f) {
  return f ? f->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
}

}  // namespace

CityLayerMediator::CityLayerMediator() : UIBase(FILE_NAME, NAME) {}

const BindTable& CityLayerMediator::bindTable() const {
  static const BindTable table = Binds<CityLayerMediator>(UIBase::baseTable())
                                     .KX_BIND(itemsTab)
                                     .KX_BIND(itemsButton)
                                     .KX_BIND(itemsStreet)
                                     .KX_BIND(itemsType)
                                     .KX_BIND(image)
                                     // Without either view the map still works; that view stays empty.
                                     .KX_BIND(introductionMC)
                                     .optional()
                                     .KX_BIND(eventMC)
                                     .optional();
  return table;
}

std::vector<std::string> CityLayerMediator::listNotificationInterests() const {
  return {STREET_UPDATE_DATA, CLOSE_MENU, Notis::UPDATE_USER_INFO};
}

void CityLayerMediator::handleNotification(const rt::Notification& note) {
  const std::string& name = note.getName();
  if (name == STREET_UPDATE_DATA) {
    if (auto street = note.getBody().get<StreetDB>()) toStreet(street->street_id);
  } else if (name == CLOSE_MENU) {
    AppUtil::send("UIPersonnel.CLOSE_MENU");
    AppUtil::send("UICommercial.CLOSE_MENU");
    AppUtil::send("UICDList.CLOSE_MENU");
    AppUtil::send(Notis::GAME_HOME_OFFICE_LAYER);
    AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
  } else if (name == Notis::UPDATE_USER_INFO) {
    // The figures on screen stay as they are; the next introduction shown asks the server again.
    cache.clear();
  }
}

void CityLayerMediator::loadRhand() {
  UIBase::loadRhand();
  // Both views are optional in the bind table, so content() is tested before a view is used, here
  // and in showIntroduction and showEvent.
  if (introductionMC->content()) introductionMC->setFileName(FILE_NAME);
  if (eventMC->content()) eventMC->setFileName(FILE_NAME);
  update();
}

std::vector<CityDB> CityLayerMediator::cities() {
  std::vector<CityDB> out;
  if (!AppUtil::db) return out;
  for (const auto& [id, row] : AppUtil::db->city()) out.push_back(row);
  std::stable_sort(out.begin(), out.end(), [](const CityDB& a, const CityDB& b) { return a.city_id < b.city_id; });
  return out;
}

std::vector<StreetDB> CityLayerMediator::streetsOf(int cityId) {
  std::vector<StreetDB> out;
  if (!AppUtil::db) return out;
  for (const auto& [id, row] : AppUtil::db->street())
    if (row.city_id == cityId) out.push_back(row);
  // The order decides which street each chooser button gets, and that the pub opens with the
  // lowest street_id.
  std::stable_sort(out.begin(), out.end(),
                   [](const StreetDB& a, const StreetDB& b) { return a.street_id < b.street_id; });
  return out;
}

std::optional<StreetDB> CityLayerMediator::streetRow(int streetId) {
  if (!AppUtil::db) return std::nullopt;
  const StreetDB* row = tablerows::findKeyed(AppUtil::db->street(), &StreetDB::street_id, streetId);
  return row ? std::optional<StreetDB>(*row) : std::nullopt;
}

void CityLayerMediator::update() {
  if (!loaded() || itemsTab.empty()) return;
  const std::vector<CityDB> all = cities();
  for (std::size_t i = 0; i < itemsTab.size(); ++i) {
    const auto& tab = itemsTab[i];
    // Tabs beyond the last city lose their record and are hidden; itemsTabHandler ignores a tab
    // without one.
    tab->setData(i < all.size() ? rt::Any::of(all[i]) : rt::Any());
    tab->setVisible(i < all.size());
  }
  if (all.empty()) {
    labelTabs();
    return;
  }
  // An update goes back to the first city, whatever city or street was shown before.
  itemsTabHandler(*itemsTab[0]);
}

// Each frame of a tab has its own label field, so a tab that turns is labelled again.
void CityLayerMediator::labelTabs() {
  for (const auto& tab : itemsTab) {
    auto record = tab->data().get<CityDB>();
    tab->setText(record ? Lang::plain(record->city_name) : std::string());
  }
  for (std::size_t i = 0; i < itemsType.size(); ++i)
    itemsType[i]->setText(getLang("itemsType" + std::to_string(i + 1)));
}

void CityLayerMediator::itemsTabHandler(UIButton& tab) {
  auto record = tab.data().get<CityDB>();
  if (!record) return;
  for (const auto& t : itemsTab) t->setSelected(t.get() == &tab);
  labelTabs();
  // `cityid` is a city's or a street's number depending on `targetName`, so both must be set
  // before showPannel reads them.
  cityid = record->city_id;
  city = *record;
  // An even count means the street chooser is closed, so the next press of its button opens it.
  clickCityNum = 0;
  targetName = CITY;
  showPannel();
}

void CityLayerMediator::itemsStreetHandler(UIButton& button) {
  auto record = button.data().get<StreetDB>();
  if (!record) return;
  // The map listens for this notification itself, so it turns to the street through
  // handleNotification and toStreet.
  AppUtil::send(STREET_UPDATE_DATA, rt::Any::of(*record));
  clickCityNum = 0;
  for (const auto& b : itemsStreet) b->setVisible(false);
}

// `city` is left unchanged, so the chooser goes on listing the streets of the last chosen city.
void CityLayerMediator::toStreet(int streetId) {
  cityid = streetId;
  targetName = STREET;
  showPannel();
}

void CityLayerMediator::showPannel() {
  for (std::size_t i = 0; i < itemsButton.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    // The mode is part of the text key: button 2 reads "city2" for a city and "street2" for a
    // street.
    itemsButton[i]->setText(getLang(targetName + std::to_string(n)));
    // itemsButtonHandler tells the buttons apart by this number.
    itemsButton[i]->setData(rt::Any(rt::Value(n)));
    // The pub belongs to a city only, and itemsButtonHandler turns it away in street mode too.
    itemsButton[i]->setVisible(!(streetMode() && n == kPub));
  }
  for (const auto& b : itemsStreet) b->setVisible(false);
  if (streetMode()) {
    const auto row = streetRow(cityid);
    image->setUrl("res/img/street/" + std::to_string(row ? row->street_id : cityid) + ".jpg");
  } else {
    image->setUrl("res/img/city/" + std::to_string(cityid) + ".jpg");
  }
  for (std::size_t i = 0; i < itemsType.size(); ++i) {
    itemsType[i]->setData(rt::Any(rt::Value(static_cast<int>(i) + 1)));
    // The first type is the introduction, so the selected tab matches the view opened at the end.
    itemsType[i]->setSelected(i == 0);
  }
  labelTabs();
  showIntroduction();
}

void CityLayerMediator::itemsTypeHandler(UIButton& tab) {
  for (const auto& t : itemsType) t->setSelected(t.get() == &tab);
  labelTabs();
  if (tab.data().value().toInt() == kIntroduction)
    showIntroduction();
  else
    showEvent();
}

void CityLayerMediator::crateCityBtn() {
  ++clickCityNum;
  // The first press makes the count 1 and shows the streets, the second makes it 2 and hides them.
  const bool shown = clickCityNum % 2 == 1;
  const std::vector<StreetDB> streets = city ? streetsOf(city->city_id) : std::vector<StreetDB>();
  for (std::size_t k = 0; k < itemsStreet.size(); ++k) {
    const auto& b = itemsStreet[k];
    // With 3 streets and 5 buttons the last two are cleared, so itemsStreetHandler finds no record
    // on them.
    if (k >= streets.size()) {
      b->setData({});
      b->setText("");
      b->setVisible(false);
      continue;
    }
    // The button carries only the ids and the name; whoever needs the rest finds the row by its id
    // with streetRow.
    StreetDB chosen;
    chosen.street_id = streets[k].street_id;
    chosen.city_id = streets[k].city_id;
    chosen.street_name = streets[k].street_name;
    b->setText(Lang::plain(chosen.street_name));
    b->setData(rt::Any::of(chosen));
    b->setVisible(shown);
  }
}

void CityLayerMediator::itemsButtonHandler(UIButton& button) {
  const int n = button.data().value().toInt();
  switch (n) {
    case kMall:
    case kStudio: {
      if (streetMode()) {
        // The places read more of the street than its chooser button carries.
        const auto row = streetRow(cityid);
        if (!row) return;
        openPlace(n == kMall ? "commercial" : "UICinemaMain", rt::Any::of(*row));
        return;
      }
      if (n == kMall) {
        openPlace("UIPersonnel", {});
        return;
      }
      auto user = userOf(facade());
      if (user) {
        // The check returns the key of a refusal text, and an empty key lets the player in.
        if (const std::string refusal = ProcessCheck::partTimeWork(*user); !refusal.empty()) {
          AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(AppUtil::getLang(refusal)));
          return;
        }
      }
      openPlace("UIStarfilmtelevision", {});
      return;
    }
    case kChooser:
      crateCityBtn();
      return;
    case kBack:
      AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
      return;
    case kPub: {
      if (streetMode() || !city) return;
      const std::vector<StreetDB> streets = streetsOf(city->city_id);
      // The pub is opened with a street rather than the city, and front() needs at least one.
      if (streets.empty()) return;
      openPlace("UIPubMain", rt::Any::of(streets.front()));
      return;
    }
    default:
      return;
  }
}

void CityLayerMediator::openPlace(const char* screen, rt::Any data) const {
  AppUtil::send(Notis::UI_SHOW, ScreenClass::named(std::move(data)), screen);
}

CityInfoCache::Key CityLayerMediator::currentKey() const {
  return {streetMode() ? CityInfoCache::Kind::Street : CityInfoCache::Kind::City, cityid};
}

void CityLayerMediator::showIntroduction() {
  if (!introductionMC->content()) return;
  introductionMC->setVisible(true);
  if (eventMC->content()) eventMC->setVisible(false);
  const CityInfoCache::Key key = currentKey();
  // A hit fills the view without a call. A missing or outdated entry goes to the server, and
  // amfRHandler fills the view when the reply comes.
  if (auto entry = cache.find(key, ModelClock::deviceMs())) {
    fillIntroduction(*entry);
    return;
  }
  // The same place asked twice before its answer (the first showing's load and show) is one call.
  if (!AppUtil::AMF || asking_.contains(key)) return;
  // Both the reply and the failure take the key out again, so a place whose call failed can be
  // asked for the next time it is shown.
  asking_.insert(key);
  // The answer may come after this screen is destroyed, so the handlers touch `this` only while
  // `alive_` exists. They hold their own copy of the key, because the current place may have
  // changed by then.
  std::weak_ptr<int> alive = alive_;
  const char* method = streetMode() ? "Vr_city.get_street_info" : "Vr_city.get_city_info";
  AppUtil::AMF->open(
      method, {rt::Value(cityid)},
      [this, alive, key](const rt::Value& reply) {
        if (!alive.expired()) amfRHandler(key, reply);
      },
      [this, alive, key](const rt::Value&) {
        if (!alive.expired()) asking_.erase(key);
      });
}

void CityLayerMediator::amfRHandler(CityInfoCache::Key key, const rt::Value& reply) {
  asking_.erase(key);
  CityInfoCache::Entry entry;
  entry.population = reply.get("population").toInt();
  entry.cpi = reply.get("cpi").toNumber();
  // Taken from the same device clock that showIntroduction gives to find, at the arrival of the
  // reply.
  entry.timeMs = ModelClock::deviceMs();
  // Stored even if the player has moved on, so coming back before midnight needs no new call.
  cache.store(key, entry);
  if (key == currentKey()) fillIntroduction(entry);
}

// Rounds on the decimal digits of the number. For 1.25 the whole part is 1 and the fraction "25",
// which makes 12 tenths; the second digit, 5, raises them to 13, and the text is "1.3".
std::string CityLayerMediator::cpiText(double cpi) {
  // Infinity and NaN have no digits, and std::stoll would throw on their text.
  if (!std::isfinite(cpi)) return "0";
  const std::string digits = rt::numberToString(std::fabs(cpi));
  // Only far out of any real index: no tenths to round.
  if (digits.find_first_of("eE") != std::string::npos) return std::fabs(cpi) < 1 ? "0" : rt::numberToString(cpi);
  const std::size_t dot = digits.find('.');
  const std::string whole = digits.substr(0, dot);
  const std::string fraction = dot == std::string::npos ? "" : digits.substr(dot + 1);
  long long tenths = std::stoll(whole) * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
  // The second decimal alone decides, so 1.249 stays at 12 tenths.
  if (fraction.size() > 1 && fraction[1] >= '5') ++tenths;
  // A carry needs no step of its own: 9.97 goes from 99 to 100 tenths and prints as "10".
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  // The sign was taken off before rounding, so halves move away from zero and -1.25 gives "-1.3".
  // A value such as -0.04 rounds to no tenths and shows "0" without a minus.
  return (cpi < 0 && tenths != 0 ? "-" : "") + text;
}

void CityLayerMediator::fillIntroduction(const CityInfoCache::Entry& figures) {
  // These stay empty when the place has no table row, which clears the texts of the place shown
  // before.
  std::string name;
  std::string description;
  if (streetMode()) {
    if (const auto row = streetRow(cityid)) {
      name = row->street_name;
      description = row->description;
    }
  } else if (AppUtil::db) {
    if (const CityDB* row = tablerows::findKeyed(AppUtil::db->city(), &CityDB::city_id, cityid)) {
      name = row->city_name;
      description = row->description;
    }
  }
  introductionMC->txtName->setText(Lang::plain(name));
  introductionMC->txtContent1->setText(getLang("txtConten"));
  introductionMC->txtContent2->setText(Lang::plain(description));
  introductionMC->txtPopulation->setText(getLang("txtPopulation", {rt::Value(figures.population)}));
  introductionMC->txtConsumption->setText(getLang("txtConsumption", {rt::Value(cpiText(figures.cpi))}));
}

std::string CityLayerMediator::eventText() const {
  auto user = userOf(facade());
  if (!user || !AppUtil::db) return {};
  const auto& news = AppUtil::db->news();
  std::string text;
  for (const auto& item : user->newsList) {
    if (!item) continue;
    const NewsDB* row = tablerows::findKeyed(news, &NewsDB::news_id, item->news_id);
    // News without a table row is left out of the text.
    if (!row) continue;
    // The row's text has {0} where the value of this news item belongs: "up {0}" with the value
    // text "5" becomes "up 5".
    const std::string effect = replaced(row->effcet_description, NewsUtil::param(row->effect, item->param));
    text += "【" + NewsUtil::getNewsType(row->news_type) + "】" + row->description + effect + "。\n";
  }
  return text;
}

void CityLayerMediator::showEvent() {
  if (!eventMC->content()) return;
  // The two views take turns: showing one hides the other, here and in showIntroduction.
  eventMC->setVisible(true);
  if (introductionMC->content()) introductionMC->setVisible(false);
  // The text is built at each call, so news that arrives while the view is open appears the next
  // time it is chosen.
  eventMC->txtContent->setText(Lang::plain(eventText()));
}
