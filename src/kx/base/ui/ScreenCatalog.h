#pragma once
// The catalogue of screens: every screen the client can show, by its NAME, with the class that
// makes it and the base name of its UI package and language file. It answers, in one look-up,
// "which class and which files are the screen called X": the screen layer makes a screen that a
// request names only by NAME from it, the scenario runner's `show` step and the tutorial guide
// find screens through it, and the dialog shortcuts of AppUtil reach the shared dialog by NAME.
//
// The interface lives here so that kx/base and kx/util use it without including a screen; the
// entries are registered by the list in kx/view/ScreenList.cpp, once, when the screen layer is
// made. A screen that is not built yet is simply absent; a request for it is logged, naming it.
//
//   ScreenCatalog::add<UIShowTip, "UIShowTip">();  // the class's NAME, checked; its FILE_NAME
//   ScreenCatalog::add({"test_wide", "test_wide", factory});   // a class shared by several NAMEs
//   const ScreenEntry* e = ScreenCatalog::find("UIShowTip");   // null when absent
//   e->fileName;                                // "system_tip": system_tip.ui and system_tip.txt
//   std::shared_ptr<UIBase> s = e->cls.create();  // starts loading the screen's two files
//   for (const ScreenEntry& e : ScreenCatalog::entries()) ...  // by NAME
//
// A screen class for the catalogue declares `static constexpr const char* NAME` and
// `FILE_NAME` and passes both to UIBase (docs/screens.md).

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kx/base/ui/ScreenClass.h"

struct ScreenEntry {
  std::string name;      // the screen's NAME, the type of its UI_SHOW and the body of its UI_HIDE
  std::string fileName;  // base name of its UI package and language file under "res/lang/cn/"
  ScreenClass cls;       // makes the screen
};

// A NAME written in the catalogue's list, so that the list can be searched by NAME.
template <std::size_t N>
struct ScreenName {
  char text[N]{};
  constexpr ScreenName(const char (&s)[N]) { std::copy_n(s, N, text); }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

class ScreenCatalog {
 public:
  // The list's NAME must be the class's own.
  template <class T, ScreenName Name>
  static void add() {
    static_assert(Name.view() == std::string_view(T::NAME), "the NAME in the list is not the screen's NAME");
    add({T::NAME, T::FILE_NAME, ScreenClass::of<T>()});
  }
  // A second entry for a NAME replaces the first.
  static void add(ScreenEntry entry);
  static void remove(std::string_view name);
  static const ScreenEntry* find(std::string_view name);
  // Every entry, by NAME.
  static std::vector<ScreenEntry> entries();
};
