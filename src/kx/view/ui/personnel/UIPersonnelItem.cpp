/*
 * Shows one market candidate and recruits them. setData finds which of the four record types it
 * was given, works out the fee and sends the figures through fill, or hides the row when there is
 * no record. okHandler compares the number already employed in that kind with the player's limit.
 * At the limit it offers a way to PRESIDENT_MAIN; below it, recruit calls the server and on
 * success announces the record, which the market screen takes off its list.
 */
#include "kx/view/ui/personnel/UIPersonnelItem.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "kx/base/KXFacade.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/TableRows.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "runtime/kit/Format.h"
#include "runtime/mvc/Facade.h"

namespace {

// These numbers pick the line texts by key, as in "type_3_1" for an actor's first line.
constexpr int KIND_STAFF = 1;  // directors and scenarists share their lines
constexpr int KIND_ACTOR = 3;
constexpr int KIND_SEARCHER = 5;

template <class R>
int talentSum(const R& r) {
  return r.talent1 + r.talent2 + r.talent3 + r.talent4;
}

std::string grouped(int fee) { return rt::groupDigits(fee); }

// Takes a pointer so that a missing table row can be passed as null; that and any stage outside 1
// to 3 give an empty text.
std::string prestigeOfStage(const std::int32_t* stage) {
  if (!stage) return {};
  switch (*stage) {
    case 1:
      return "3600";
    case 2:
      return "4800";
    case 3:
      return "10000";
    default:
      return {};
  }
}

UserProxy* user() {
  if (!AppUtil::facade) return nullptr;
  return AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME).get();
}

// Named and generic directors and scenarists differ in fee, name and the prestige line.
template <class R>
int staffFee(const R& r, bool named) {
  // With talents summing to 100 and an efficiency of 50, a named person costs 100 * 400 + 50 * 200
  // = 50000 and a generic one (100 + 100) * 100 = 20000.
  return named ? talentSum(r) * 400 + r.efficiency * 200 : (talentSum(r) + r.efficiency * 2) * 100;
}

}  // namespace

const BindTable& UIPersonnelItem::bindTable() const {
  static const BindTable table = Binds<UIPersonnelItem>()
                                     .KX_BIND(image)
                                     .KX_BIND(txtName)
                                     .KX_BIND(itemsType)
                                     .KX_BIND(btnInfo)
                                     .KX_BIND(btnOK)
                                     .KX_BIND(btnOther1)
                                     .KX_BIND(btnOther2);
  return table;
}

void UIPersonnelItem::builder() {
  UIBaseControl::builder();
  btnInfo->setText(getLang("btn_info"));
  btnOK->setText(getLang("btn_ok"));
}

// The integer division comes first and drops the last digit of the sum: talents of 237 give 23 *
// 100 = 2300, and a sum below 10 gives 0.
int UIPersonnelItem::fee(const ActorVO& a) { return talentSum(a) / 10 * 100; }
// An id above 0 marks a named director, the same test setData uses for the name and the prestige
// line.
int UIPersonnelItem::fee(const DirectorVO& d) { return staffFee(d, d.director_id > 0); }
int UIPersonnelItem::fee(const ScenaristVO& s) { return staffFee(s, s.scenarist_id > 0); }
int UIPersonnelItem::fee(const SearcherVO& s) { return (talentSum(s) + s.efficiency * 2) * 100; }

// Empty when the tables are not loaded or have no row for the director.
std::string UIPersonnelItem::getPrestige(const DirectorVO& d) {
  if (!AppUtil::db) return {};
  const DirectorDB* row = tablerows::findBy(AppUtil::db->director(), &DirectorDB::director_id, d.director_id);
  return prestigeOfStage(row ? &row->director_stage : nullptr);
}

std::string UIPersonnelItem::getPrestige(const ScenaristVO& s) {
  if (!AppUtil::db) return {};
  const ScenaristDB* row = tablerows::findBy(AppUtil::db->scenarist(), &ScenaristDB::scenarist_id, s.scenarist_id);
  return prestigeOfStage(row ? &row->scenarist_stage : nullptr);
}

// GOLD_NAME must contain "{0}"; otherwise find returns npos and replace throws. The name is
// escaped because it is set inside markup.
std::string UIPersonnelItem::goldName(const std::string& name) {
  std::string out = GOLD_NAME;
  out.replace(out.find("{0}"), 3, Lang::escapeHtml(name));
  return out;
}

// Writes exactly one decimal, rounding half away from zero by the second decimal digit. A whole 3
// becomes "3.0", and a value that is not finite gives "0".
std::string UIPersonnelItem::oneDecimal(double v) {
  if (!std::isfinite(v)) return "0";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  std::string text(buf, res.ptr);
  const auto dot = text.find('.');
  if (dot == std::string::npos) return text + ".0";
  if (text.size() - dot <= 2) return text;
  // Round the decimal text itself, so 1.15 (stored a hair below) still gives 1.2.
  const bool up = text[dot + 2] >= '5';
  std::string kept = text.substr(0, dot + 2);
  if (!up) return kept;
  // Carries the rounding leftwards past the point and the sign. For 9.96 the kept "9.9" turns into
  // "0.0" with no digit left to raise, so the line after the loop puts a 1 in front: "10.0".
  for (std::size_t i = kept.size(); i-- > 0;) {
    char& c = kept[i];
    if (c == '.' || c == '-') continue;
    if (c != '9') {
      ++c;
      return kept;
    }
    c = '0';
  }
  return kept[0] == '-' ? "-1" + kept.substr(1) : "1" + kept;
}

// The name is set as it comes, so callers must pass it already plain or escaped. Lines without a
// value are blanked, which clears what an earlier record left in a reused row.
void UIPersonnelItem::fill(int kind, const std::string& name, const std::vector<std::string>& values) {
  txtName->setText(name);
  for (std::size_t n = 0; n < itemsType.size(); ++n) {
    if (n < values.size()) {
      const std::string key = "type_" + std::to_string(kind) + "_" + std::to_string(n + 1);
      itemsType[n]->setText(getLang(key, {rt::Value(values[n])}));
    } else {
      itemsType[n]->setText("");
    }
  }
}

void UIPersonnelItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  // Hidden before the record is examined, so they stay off for each kind.
  btnOther1->setVisible(false);
  btnOther2->setVisible(false);
  const rt::Any& d = data();
  auto a = d.get<ActorVO>();
  auto dir = d.get<DirectorVO>();
  auto sc = d.get<ScenaristVO>();
  auto se = d.get<SearcherVO>();
  if (!a && !dir && !sc && !se) {
    setVisible(false);
    return;
  }
  setVisible(true);
  // Off by default and switched on again for actors alone, the one type infoHandler responds to.
  btnInfo->setVisible(false);
  auto staff = [&](const auto& r, bool named, const std::string& rowName, std::string prestige) {
    std::vector<std::string> values = {
        std::to_string(r.talent1), std::to_string(r.talent3), std::to_string(r.efficiency) + "%", grouped(fee(r)),
        std::to_string(r.talent2), std::to_string(r.talent4), getLang("tip_determined")};
    // The prestige is an eighth value for named people; a generic person has seven, so fill blanks
    // the eighth line.
    if (named) values.push_back(std::move(prestige));
    image->setHeadID(r.head_id);
    fill(KIND_STAFF, named ? goldName(rowName) : Lang::plain(rowName), values);
  };
  if (a) {
    btnInfo->setVisible(true);
    image->setHeadID(a->head_id);
    fill(KIND_ACTOR, Lang::plain(a->actor_name),
         {std::to_string(a->talent1), std::to_string(a->talent3), oneDecimal(a->growth), grouped(fee(*a)),
          std::to_string(a->talent2), std::to_string(a->talent4)});
  } else if (dir) {
    const bool named = dir->director_id > 0;
    staff(*dir, named, dir->director_name, named ? getPrestige(*dir) : std::string());
  } else if (sc) {
    const bool named = sc->scenarist_id > 0;
    staff(*sc, named, sc->scenarist_name, named ? getPrestige(*sc) : std::string());
  } else {
    image->setHeadID(se->head_id);
    fill(KIND_SEARCHER, Lang::plain(se->searcher_name),
         {std::to_string(se->talent1), std::to_string(se->talent3), std::to_string(se->proficiency), grouped(fee(*se)),
          std::to_string(se->talent2), std::to_string(se->talent4), std::to_string(se->efficiency) + "%"});
  }
}

void UIPersonnelItem::infoHandler() {
  if (auto a = data().get<ActorVO>())
    AppUtil::send(Notis::UI_SHOW, ScreenClass::named(rt::Any(a)), "UICheckActorDetailed");
}

void UIPersonnelItem::okHandler() {
  UserProxy* u = user();
  if (!u) return;
  const rt::Any& d = data();
  // Gathers what differs between the four kinds, so the limit check and the call below are written
  // once.
  struct Ask {
    UserProxy::SetIndex limit;
    std::size_t count;
    const char* word;
    const char* method;
    int sn;
  };
  std::optional<Ask> ask;
  if (auto r = d.get<DirectorVO>())
    ask = Ask{UserProxy::SET_DIRECTOR, u->directorList.size(), "txt4", "Vr_worker.recruit_director", r->director_sn};
  else if (auto s = d.get<ScenaristVO>())
    ask =
        Ask{UserProxy::SET_SCENARIST, u->scenaristList.size(), "txt5", "Vr_worker.recruit_scenarist", s->scenarist_sn};
  else if (auto a = d.get<ActorVO>())
    ask = Ask{UserProxy::SET_ACTOR, u->actorList.size(), "txt3", "Vr_worker.recruit_actor", a->actor_sn};
  else if (auto c = d.get<SearcherVO>())
    ask = Ask{UserProxy::SET_SEARCHER, u->searcherList.size(), "txt6", "Vr_worker.recruit_searcher", c->searcher_sn};
  if (!ask) return;
  // No limit value means no check here, and the request goes straight to the server. With a limit
  // of 5, four employees let the call through and five bring up the dialog. The cast makes the
  // comparison signed, so a negative limit is not turned into a huge unsigned one.
  const std::optional<int> cap = u->setLimit(ask->limit);
  if (cap && static_cast<long long>(ask->count) >= *cap) {
    const std::string text =
        getLang("txt1", {*cap}) + getLang("txt2", {rt::Value(getLang(ask->word))}) + "\n\n" + getLang("txtRed");
    AppUtil::showConfirm(
        text, [](const rt::Any&) { AppUtil::send(Notis::UI_SHOW, ScreenClass::named({}), PRESIDENT_MAIN); }, {},
        getLang("btn_up"), getLang("btn_close"));
    return;
  }
  recruit(ask->method, ask->sn);
}

void UIPersonnelItem::recruit(const std::string& method, int sn) {
  if (!AppUtil::AMF) return;
  // If the row is destroyed before the reply, no note is sent.
  std::weak_ptr<int> alive = alive_;
  // Copied now, because the row may be given another candidate while the call is out, and the note
  // must name the one recruited.
  const rt::Any record = data();
  AppUtil::AMF->open(method, {sn}, [alive, record](const rt::Value&) {
    // The text must stay equal to UIPersonnel::UPDATE_UIPERSONNE_LIST, or the market screen will
    // not hear of the recruitment.
    if (!alive.expired()) AppUtil::send("UPDATE_UIPERSONNE_LIST", record);
  });
}
