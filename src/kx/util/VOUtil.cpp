/*
 * Helpers for filling texts, building resource paths, and handling progress frames and lists.
 * Placeholders and path patterns both go through format(), while setText() and setFieldText()
 * leave the choice between plain text and HTML to Lang::show(). The language folder comes from
 * AppUtil::lang, or is "cn" while that is unset.
 */
#include "kx/util/VOUtil.h"

#include <cmath>

#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/TextField.h"
#include "runtime/kit/Format.h"

namespace {

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  // The search resumes behind the inserted text, so a replacement that contains the pattern, as in
  // getMemTip(), cannot loop forever.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

std::string VOUtil::format(std::string_view text, const std::vector<rt::Value>& args) {
  std::string out(text);
  // Decided from the text before any argument goes in, so an argument containing "<html>" does not
  // switch escaping on.
  const bool html = out.find("<html>") != std::string::npos;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i].toString();
    // The marks come off before escaping; one left in would make Lang::show() treat the whole HTML
    // text as plain. Unmarked arguments go in as they are.
    if (html && Lang::isPlain(arg)) arg = Lang::escapeHtml(Lang::stripMarks(arg));
    replaceAll(out, "{" + std::to_string(i) + "}", arg);
  }
  return out;
}

std::string VOUtil::getLangName(std::string_view path) {
  std::size_t sep = path.find_last_of("/\\|");
  // Without a separator the path comes back whole, extension included: "ui.txt" stays "ui.txt",
  // while "a/ui.txt" gives "ui".
  if (sep == std::string_view::npos) return std::string(path);
  std::string_view name = path.substr(sep + 1);
  std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string VOUtil::getLangPath(std::string_view name) {
  const std::string lang = AppUtil::lang ? AppUtil::lang->lang : "cn";
  return format("res/lang/{0}/{1}.txt", {lang, std::string(name)});
}

std::string VOUtil::getUIPath(std::string_view name) {
  const std::string lang = AppUtil::lang ? AppUtil::lang->lang : "cn";
  return format("res/lang/{0}/{1}", {lang, std::string(name)}) + std::string(UI_EXT);
}

std::string VOUtil::getRoleHeadPath(int origin, int sex) {
  // A zero in either value yields an empty path. Otherwise sex comes first in the file name:
  // origin 2 and sex 1 give "role_1_2.png".
  if (origin == 0 || sex == 0) return {};
  return format("res/img/head/role_{0}_{1}.png", {sex, origin});
}

std::string VOUtil::getRoleSex(int sex) { return AppUtil::getLang("@ui.sex_" + std::to_string(sex)); }

std::string VOUtil::getChat(int) { return AppUtil::getLang("@ui.please_input"); }

// Sex 1 takes the first form of address and every other value the second. In a text without
// "<html>" the name is marked again after stripping, so the whole result counts as outside text
// and is shown plain.
std::string VOUtil::replacePlayerName(std::string_view text, std::string_view name, int sex) {
  std::string address = AppUtil::getLang(sex == 1 ? "@ui.boy_replace" : "@ui.sister_replace");
  // The name was typed by a player: never markup inside an HTML text.
  std::string shown = std::string(text).find("<html>") != std::string::npos ? Lang::escapeHtml(Lang::stripMarks(name))
                                                                            : Lang::plain(Lang::stripMarks(name));
  std::string out(text);
  replaceAll(out, "&playername&", shown + address);
  return out;
}

// Wraps each keyword found in the text in a coloured font tag. The keywords come from one
// comma-separated language entry and are kept for later calls.
std::string VOUtil::getMemTip(std::string_view text, std::string_view colour) {
  // Read once per run, but only once the common texts are in.
  static std::vector<std::string> keys;
  static bool loaded = false;
  if (!loaded) {
    const std::string ref = "@ui.mem_key";
    std::string value = AppUtil::getLang(ref);
    // Getting the reference itself back means the entry could not be resolved yet; loaded then
    // stays false and the next call tries again.
    if (value != ref) {
      loaded = true;
      std::size_t start = 0;
      // After a trailing comma start equals the size, which substr accepts, giving an empty key
      // that is skipped: "a,,b," yields "a" and "b".
      while (start <= value.size()) {
        std::size_t comma = value.find(',', start);
        std::string key = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!key.empty()) keys.push_back(key);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    }
  }
  std::string out(text);
  for (const std::string& key : keys) {
    if (out.find(key) == std::string::npos) continue;
    replaceAll(out, key, "<font color='" + std::string(colour) + "'>" + key + "</font>");
  }
  // Lang::show() picks HTML by this tag; without it the font tags would appear as literal text.
  if (out.find("<html>") == std::string::npos) out = "<html>" + out + "</html>";
  return out;
}

std::string VOUtil::stringLine(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The newline goes between lines only, so the last one has none after it.
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

double VOUtil::getTomorrow(double dateMs, int hour, int minute, int second) {
  return rt::nextLocalDay(dateMs, hour, minute, second);
}

double VOUtil::getTomorrow() { return getTomorrow(AppUtil::severTime.ms()); }

int VOUtil::planBarFrame(int totalFrames, double value, double maximum) {
  // Rounding down keeps the last frame for a full bar: with 20 frames, 9.9 of 10 gives 19.8 and so
  // frame 19. A value of 0 gives 0, raised to 1 below, and a value above the maximum is cut to the
  // last frame.
  int frame = rt::Value(std::floor(totalFrames * value / maximum)).toInt();
  if (frame > totalFrames) frame = totalFrames;
  return frame < 1 ? 1 : frame;
}

// Works in place on an Array's dense elements or a Vector's items; any other value is left
// untouched.
void VOUtil::removeListByProperty(rt::Value& list, std::string_view field, const rt::Value& value) {
  if (rt::Array* a = list.asArray()) {
    removeListByProperty(a->dense, field, value);
  } else if (rt::Vector* v = list.asVector()) {
    removeListByProperty(v->items, field, value);
  }
}

bool VOUtil::looseEquals(const rt::Value& a, const rt::Value& b) {
  auto numeric = [](const rt::Value& v) { return v.isNumber() || v.isBool(); };
  // The number conversion needs a number or bool on at least one side, so 1 equals "1". Two
  // strings skip it and are compared by Value's own equality.
  if ((numeric(a) && (numeric(b) || b.isString())) || (a.isString() && numeric(b))) return a.toNumber() == b.toNumber();
  if (a.isNone() && b.isNone()) return true;
  return a == b;
}

void VOUtil::setFieldText(rt::TextField& field, std::string_view text) {
  // Without a language object an empty Lang stands in: references show as their own text, but
  // marks are still removed and "<html>" is still recognised.
  Lang::Shown shown = AppUtil::lang ? AppUtil::lang->show(text) : Lang{}.show(text);
  if (shown.html) {
    field.setHtmlText(std::move(shown.text));
  } else {
    field.setText(std::move(shown.text));
  }
}

void VOUtil::setText(rt::SimpleButton& button, std::string_view text) {
  // A state picture may be absent, be a text field itself, or be a container with fields at some
  // depth, so each form is handled.
  for (const rt::DisplayObjectPtr& state : {button.upState(), button.overState(), button.downState()}) {
    if (!state) continue;
    if (auto* field = dynamic_cast<rt::TextField*>(state.get())) setFieldText(*field, text);
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(state.get())) {
      box->visitDescendants([&](const rt::DisplayObjectPtr& d) {
        if (auto* f = dynamic_cast<rt::TextField*>(d.get())) setFieldText(*f, text);
        return false;
      });
    }
  }
}

void VOUtil::renewPlanBar(rt::MovieClip& clip, double value, double maximum) {
  clip.gotoAndStop(planBarFrame(clip.totalFrames(), value, maximum));
}
