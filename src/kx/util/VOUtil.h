#pragma once
// Shared static helpers: records filled by field name, placeholders, resource path patterns,
// and a few text, date and progress functions.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/core/Record.h"
#include "runtime/core/Value.h"
#include "runtime/uipkg/Package.h"

class BindList;
class KXMediator;
namespace rt {
class DisplayObject;
class MovieClip;
class SimpleButton;
class TextField;
}  // namespace rt

class VOUtil {
 public:
  // The UI package's file extension: a package sits beside its language file.
  static constexpr std::string_view UI_EXT = rt::uipkg::kExtension;

  // --- records ---
  // Every key of `source` that the target declares is copied, converted to the field's type.
  template <class T>
  static void copy(const rt::Value& source, T& target) {
    rt::copyFields(source, target);
  }
  // A record as the source: the same rule through its own field table.
  template <class S, class T, class = std::enable_if_t<!std::is_convertible_v<S, rt::Value>>>
  static void copy(const S& source, T& target) {
    rt::copyFields(rt::toValue(source), target);
  }
  template <class T>
  static T getVO(const rt::Value& source) {
    T record{};
    rt::copyFields(source, record);
    return record;
  }
  // One record per element of a list, or per value of a map; none gives an empty list.
  template <class T>
  static std::vector<T> getVOArray(const rt::Value& source) {
    std::vector<T> out;
    for (const rt::Value& v : source.values()) out.push_back(getVO<T>(v));
    return out;
  }

  // --- texts ---
  // Replaces "{i}" by the i-th argument, position by position, in the text so far; a none
  // argument gives an empty text. Arguments marked with Lang::plain() are HTML-escaped when
  // the text is HTML.
  static std::string format(std::string_view text, const std::vector<rt::Value>& args = {});
  // "data/res/lang/cn/ui.txt" gives "ui".
  static std::string getLangName(std::string_view path);
  static std::string getLangPath(std::string_view name);
  static std::string getUILangPath(std::string_view name) { return getLangPath(name); }
  static std::string getUIPath(std::string_view name);
  static std::string getDBPath() { return "xml/db.zip"; }
  static std::string getRoleHeadPath(int origin, int sex);
  static std::string getRoleSex(int sex);
  static std::string getChat(int unused = 0);
  // Replaces every "&playername&" with the player's name and the form of address for the sex.
  // `P` is the company record (fields `player_name`, `sex`).
  template <class P>
  static std::string getRoleName(std::string_view text, const P& player) {
    return replacePlayerName(text, player.player_name, player.sex);
  }
  static std::string getMemTip(std::string_view text, std::string_view colour = "#FFFF00");
  static std::string stringLine(const std::vector<std::string>& lines);

  // The text rule of every control: the text resolved, shown as HTML when it contains
  // "<html>", and outside text (Lang::plain) always plain. An empty text clears the field.
  static void setFieldText(rt::TextField& field, std::string_view text);
  // The text on every text field of the button's up, over and down pictures.
  static void setText(rt::SimpleButton& button, std::string_view text);

  // --- dates ---
  // The next calendar day of `dateMs` at the given local time, in milliseconds.
  static double getTomorrow(double dateMs, int hour = 0, int minute = 0, int second = 0);
  // The same from the server clock's date.
  static double getTomorrow();

  // --- progress ---
  // The frame a progress clip of `totalFrames` shows for value/maximum: at least 1, at most
  // the last frame.
  static int planBarFrame(int totalFrames, double value, double maximum);
  static void renewPlanBar(rt::MovieClip& clip, double value, double maximum);

  // --- lists ---
  // Removes, from the last element to the first, every element whose field equals `value`.
  template <class T>
  static void removeListByProperty(std::vector<T>& list, std::string_view field, const rt::Value& value) {
    for (std::size_t i = list.size(); i-- > 0;) {
      if (fieldEquals(list[i], field, value)) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  static void removeListByProperty(rt::Value& list, std::string_view field, const rt::Value& value);
  // Loose equality as a script compares: numbers and numeric texts by value.
  static bool looseEquals(const rt::Value& a, const rt::Value& b);

  // --- binding by child names (VOUtilBind.cpp) ---
  using BoundList = std::vector<std::shared_ptr<KXMediator>>;
  // Binds the named children of `root` to the members and lists of `owner`'s bind table,
  // registering the owner at the first element bound; labels take their texts from the
  // language file `fileName`. Every mediator bound is appended to `list`.
  static void builder(const std::shared_ptr<rt::DisplayObject>& root, KXMediator& owner, BoundList& list,
                      const std::string& fileName);
  // Removes the registered mediators of the list from the facade, last first.
  static void destory(BoundList& list);
  // A maker of new elements of the list's type.
  static std::function<std::shared_ptr<KXMediator>()> getVectorClass(const BindList& list);

 private:
  static std::string replacePlayerName(std::string_view text, std::string_view name, int sex);

  template <class T>
  static bool fieldEquals(const T& element, std::string_view field, const rt::Value& value) {
    if constexpr (std::is_same_v<T, rt::Value>) {
      return element.has(field) && looseEquals(element.get(field), value);
    } else if constexpr (requires {
                           *element;
                           typename T::element_type;
                         }) {
      return element && fieldEquals(*element, field, value);
    } else {
      const auto* f = T::fields().find(field);
      return f && looseEquals(f->read(element), value);
    }
  }
};
