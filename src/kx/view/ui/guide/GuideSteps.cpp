/*
 * Keeps one constant array of steps per tutorial quest and hands it out as a span by quest id.
 * UIGuidelines::getData turns such an array into GuidelVO records, with the action values bound to
 * methods and the two panel constants replaced by mediator names. The steps of an array form a
 * chain: next names the screen on which the following step's target is looked up, so moving or
 * inserting a step means adjusting the one before it. The last step of each array names no next.
 * Wherever a step locks the icon bar at its start, it also unlocks it at its end.
 */
#include "kx/view/ui/guide/GuideSteps.h"

#include <array>

#include "kx/view/ui/guide/GuidelVO.h"

namespace {

using A = GuideStep::Action;
// A step's side has to be one of these two; draw() tests for R alone and would treat another value
// as L.
constexpr int L = GuidelVO::L;
constexpr int R = GuidelVO::R;
// This and TIMER are compared by UIGuidelines::panelName; if the top bar or the panel does not
// exist when a list is made, the text is passed on unchanged.
constexpr const char* ICON = GuideSteps::ICON_BAR;
constexpr const char* TIMER = GuideSteps::COUNTDOWN;
// The steps that wait for it are each followed by a "dragPage" step on the same panel, whose row
// is looked up only after the notification has come.
constexpr const char* UPDATE = "TimerPanel.Update_Nenu";  // the countdown panel's rebuild

// Every guide begins with the accept button and goes on at the icon bar.
constexpr GuideStep kAccept{"btnOK", "guide_1_1", L, ICON};

// A talent search.
constexpr std::array kSearch{
    kAccept,
    GuideStep{"itemsButton2", "guide_1_2", R, "UISeachMain", A::LockMainIcon, A::UnlockMainIcon},
    GuideStep{"itemsType1", "guide_1_3", R, "UISeachMain"},
    GuideStep{"btnLocal", "guide_1_4", R, "UISeachLocal"},
    GuideStep{"itemsA1", "guide_1_5", R, "UISeachMain"},
    GuideStep{"btnOK", "guide_1_6", R},
};

// Hiring an actor, a director, a scenarist: the recruiting screen on the right tab.
constexpr std::array kActor{
    kAccept,
    GuideStep{"itemsButton1", "guide_2_1", R, "UIPersonnel", A::LockMainIcon, A::UnlockMainIcon},
    GuideStep{"itemsType3", "guide_2_2", R, "UIPersonnel"},
    GuideStep{"itemsLine1.btnOK", "guide_2_3", L},
};
// Differs from kActor in the tab, itemsType1 instead of itemsType3, and in the texts after the
// shared guide_2_1.
constexpr std::array kDirector{
    kAccept,
    GuideStep{"itemsButton1", "guide_2_1", R, "UIPersonnel", A::LockMainIcon, A::UnlockMainIcon},
    GuideStep{"itemsType1", "guide_3_1", R, "UIPersonnel"},
    GuideStep{"itemsLine1.btnOK", "guide_3_2", L},
};
// The tab step names UIPersonnel as next although its own control lies there; pressed() finds that
// screen already visible and draws the last step without waiting for it to be shown.
constexpr std::array kScenarist{
    kAccept,
    GuideStep{"itemsButton1", "guide_2_1", R, "UIPersonnel", A::LockMainIcon, A::UnlockMainIcon},
    GuideStep{"itemsType2", "guide_3_3", R, "UIPersonnel"},
    GuideStep{"itemsLine1.btnOK", "guide_3_4", L},
};

// Writing a script, shooting and releasing the film, with two speed-ups.
constexpr std::array kFilm{
    kAccept,
    GuideStep{"itemsButton3", "guide_4_1", R, "film_script_type", A::LockMainIcon, A::UnlockMainIcon},
    GuideStep{"itemsType1", "guide_4_2", R, "film_script_type"},
    GuideStep{"btnDown", "guide_4_3", R, "film_script_theme"},
    GuideStep{"itemsType1", "guide_4_4", R, "film_script_theme"},
    GuideStep{"btnDown", "guide_4_5", R, "film_script_scenarist"},
    GuideStep{"btnDown", "guide_4_6", L, TIMER, A::None, A::None, UPDATE},
    GuideStep{"dragPage", "guide_4_7", L, "UIShowTip", A::LockMainIcon, A::UnlockMainIcon},
    GuideStep{"btnOK", "guide_4_13", L, "film_script_score"},
    GuideStep{"btnUp", "guide_4_8", R, "film_choose_script"},
    GuideStep{"itemsLine1.btnOK", "guide_4_9", R, "film_choose_people"},
    GuideStep{"btnDown", "guide_4_10", R, TIMER, A::LockMainIcon, A::UnlockMainIcon, UPDATE},
    GuideStep{"dragPage", "guide_4_11", L, "UIShowTip", A::LockMainIcon, A::UnlockMainIcon},
    GuideStep{"btnOK", "guide_4_13", L, "UIFilmTakenResults"},
    GuideStep{"btnOK", "guide_4_12", R},
};

// Burning CDs of the released film.
constexpr std::array kBurn{
    kAccept,
    GuideStep{"itemsButton5", "guide_5_1", R, "UIGoodsList", A::LockMainIcon, A::UnlockMainIcon},
    GuideStep{"itemsLine1.btnOK", "guide_5_2", L, "UIGoodsProduce"},
    GuideStep{"btnOK", "guide_5_3", R},
};

// Selling CDs in 铜锣湾's mall.
constexpr std::array kMall{
    kAccept,
    GuideStep{"itemsButton6", "guide_6_1", R, "city_main", A::LockMainIcon, A::UnlockMainIcon},
    GuideStep{"itemsTab2", "guide_6_2", R, "city_main"},
    GuideStep{"itemsButton3", "guide_6_3", R, "city_main"},
    GuideStep{"itemsStreet1", "guide_6_4", R, "city_main"},
    GuideStep{"itemsButton1", "guide_6_5", R, "commercial"},
    GuideStep{"itemsBtn1", "guide_6_6", R, "UISellCD"},
    GuideStep{"itemsLine1.btnSell", "guide_6_7", L, "UISellCDOK"},
    GuideStep{"btn4", "guide_6_8", R, "UISellCDOK"},
    GuideStep{"btnOK", "guide_6_9", R},
};

// Part-time work at the studio.
constexpr std::array kStudio{
    kAccept,
    GuideStep{"itemsButton7", "guide_7_1", L, "UIStarfilmtelevision", A::LockMainIcon, A::UnlockMainIcon},
    GuideStep{"itemsLine1.btnStartWork", "guide_7_2", R, "UIStartWorkSet"},
    GuideStep{"btnAll4", "guide_7_3", R, "UIStartWorkSet"},
    GuideStep{"btnOK", "guide_7_4", L},
};

// HD CDs and a showing in 九龙's cinema; the last step ends the tutorial.
constexpr std::array kCinema{
    kAccept,
    GuideStep{"itemsButton5", "guide_8_1", R, "UIGoodsList", A::LockMainIcon, A::UnlockMainIcon},
    GuideStep{"itemsLine1.btnOK", "guide_8_2", L, "UIGoodsProduce"},
    GuideStep{"itemsCheck2", "guide_8_3", L, "UIGoodsProduce"},
    GuideStep{"btnall4", "guide_8_4", L, "UIGoodsProduce"},
    GuideStep{"btnOK", "guide_8_5", R, "UIGoodsList"},
    GuideStep{"btnClose3", "guide_8_6", L, TIMER, A::LockMainIcon, A::UnlockMainIcon, UPDATE},
    GuideStep{"dragPage", "guide_8_7", L, "UIShowTip", A::LockMainIcon, A::UnlockMainIcon},
    GuideStep{"btnOK", "guide_4_13", L, ICON},
    GuideStep{"itemsButton6", "guide_8_8", R, "city_main", A::LockMainIcon, A::UnlockMainIcon},
    GuideStep{"itemsTab3", "guide_8_9", R, "city_main"},
    GuideStep{"itemsButton3", "guide_8_10", R, "city_main"},
    GuideStep{"itemsStreet1", "guide_8_11", R, "city_main"},
    GuideStep{"itemsButton2", "guide_8_12", R, "UICinemaMain"},
    GuideStep{"itemsButton1", "guide_8_13", R, "UIHandlerplay"},
    GuideStep{"itemsLine1.btnOK", "guide_8_14", R, "UIHandlerplay"},
    GuideStep{"btnClose3", "guide_8_15", L, nullptr, A::None, A::GuideEnd},
};

// Keep in step with the cases of of(). An id missing here gets no entry in FORM_NAME, so its guide
// does not start; an id found only here starts with an empty list, which draw() ends at once.
// 120107 is in neither.
constexpr std::array kQuests{120100, 120101, 120102, 120103, 120104, 120105, 120106, 120108, 120109};

}  // namespace

// The spans point into the arrays above, which last as long as the program, so a caller may keep
// one. Each has its own length, for instance 6 steps for kSearch and 17 for kCinema, the accept
// step included.
std::span<const GuideStep> GuideSteps::of(int questId) {
  switch (questId) {
    case 120100:
      return kSearch;
    case 120101:
      return kActor;
    case 120102:
      return kDirector;
    case 120103:
      return kScenarist;
    case 120104:
      return kFilm;
    case 120105:
      return kBurn;
    case 120106:
      return kMall;
    case 120108:
      return kStudio;
    case 120109:
      return kCinema;
    default:
      return {};
  }
}

// FORM_NAME reads this once, on its first call, to build its map.
std::span<const int> GuideSteps::quests() { return kQuests; }
