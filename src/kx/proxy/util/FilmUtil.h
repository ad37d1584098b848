#pragma once
// Film rules computed on the client: star bands of scripts and films, CD sale money, the
// completion a script asks of its actor, and the automatic choice of staff for a film.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "kx/proxy/VOList.h"
#include "kx/proxy/util/TableRows.h"
#include "kx/proxy/vo/ActorVO.h"
#include "kx/proxy/vo/DirectorVO.h"
#include "kx/proxy/vo/FilmSetDB.h"
#include "kx/proxy/vo/FilmThemeDB.h"
#include "kx/proxy/vo/FilmTypeDB.h"
#include "kx/proxy/vo/ScenaristVO.h"

class FilmUtil {
 public:
  // Names of a film type and theme from tables film_type and film_theme; "" when none.
  template <class Table>
  static std::string getFilmType(int type, const Table& filmTypes) {
    const FilmTypeDB* row = tablerows::findBy(filmTypes, &FilmTypeDB::film_type, type);
    return row ? row->type_name : std::string();
  }
  template <class Table>
  static std::string getFilmTheme(int theme, const Table& filmThemes) {
    const FilmThemeDB* row = tablerows::findBy(filmThemes, &FilmThemeDB::film_theme, theme);
    return row ? row->theme_name : std::string();
  }
  // The grade letter of a type-and-theme pair from table film_set; "C" when the pair has none.
  template <class Table>
  static std::string getFilmGroup(int type, int theme, const Table& filmSets) {
    for (const auto& entry : filmSets) {
      const FilmSetDB& row = tablerows::row(entry.second);
      if (row.film_type == type && row.film_theme == theme) return row.set_ratings;
    }
    return PLAIN_GRADE;
  }
  static constexpr const char* PLAIN_GRADE = "C";
  // The same over the table store's tables.
  static std::string getFilmType(int type);
  static std::string getFilmTheme(int theme);
  static std::string getFilmGroup(int type, int theme);

  // Stars 1 to 10 of a script score and of a film score.
  static int getscreenplayStar(int score);
  static int getfilmStar(int score);
  static int getQuantity(int score) { return getfilmStar(score); }

  // Money that `quantity` CDs of a film with this score bring.
  static std::int32_t cdMoney(int score, int quantity);

  // The completion an actor needs for a script of this score, as a decimal text.
  static std::string degree(int score);

  // The candidate best suited to a film of kind `k` (1 acting, 2 looks, 3 action, 4 comedy).
  // For a grade other than "C" the list itself is sorted, best first; for "C" it keeps its
  // order and the best mean of the four values wins. Null for an empty list.
  static std::shared_ptr<ScenaristVO> getFilmAutoPeople(int k, std::string_view grade, VOList<ScenaristVO>& candidates);
  static std::shared_ptr<DirectorVO> getFilmAutoPeople(int k, std::string_view grade, VOList<DirectorVO>& candidates);
  // The same for actors, by their base completions.
  static std::shared_ptr<ActorVO> getFilmAutoActor(int k, std::string_view grade, VOList<ActorVO>& candidates);
};
