/*
 * Turns script and film scores into stars through two band tables, then builds the CD money on
 * film stars and the completion text on script stars, so moving a band edge also moves the result
 * built on it. Name and grade lookups pass the table store's tables to the header's templates. The
 * automatic picks share one template, which reads a candidate's four values through the talentOf
 * overloads and may reorder the caller's list.
 */
#include "kx/proxy/util/FilmUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kx/proxy/util/IntRange.h"
#include "kx/proxy/util/ModelTables.h"

namespace {

// Upper ends (included) of stars 1 to 9; anything above the last is 10 stars.
constexpr std::array<int, 9> kScriptBands{10, 30, 70, 110, 150, 190, 220, 250, 280};
constexpr std::array<int, 9> kFilmBands{40, 120, 280, 440, 600, 760, 880, 1000, 1120};

int starsOf(int score, const std::array<int, 9>& bands) {
  for (std::size_t i = 0; i < bands.size(); ++i)
    if (score <= bands[i]) return static_cast<int>(i) + 1;
  return 10;
}

double talentOf(const ScenaristVO& s, int k) {
  switch (k) {
    case 1:
      return s.talent1;
    case 2:
      return s.talent2;
    case 3:
      return s.talent3;
    case 4:
      return s.talent4;
  }
  return 0;
}
double talentOf(const DirectorVO& d, int k) {
  switch (k) {
    case 1:
      return d.talent1;
    case 2:
      return d.talent2;
    case 3:
      return d.talent3;
    case 4:
      return d.talent4;
  }
  return 0;
}
double talentOf(const ActorVO& a, int k) {
  switch (k) {
    case 1:
      return a.completion1_init;
    case 2:
      return a.completion2_init;
    case 3:
      return a.completion3_init;
    case 4:
      return a.completion4_init;
  }
  return 0;
}

// Entries must not be null, since both ways of choosing dereference them. With a grade other than
// "C" and k outside 1 to 4, nothing is sorted and the first entry is taken as it stands.
template <class T>
std::shared_ptr<T> choose(int k, std::string_view grade, VOList<T>& list) {
  if (list.empty()) return nullptr;
  if (grade != FilmUtil::PLAIN_GRADE) {
    if (k >= 1 && k <= 4)
      std::stable_sort(list.begin(), list.end(), [k](const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
        return talentOf(*a, k) > talentOf(*b, k);
      });
    return list.front();
  }
  std::shared_ptr<T> best;
  double bestMean = 0;
  for (const auto& c : list) {
    const double mean = (talentOf(*c, 1) + talentOf(*c, 2) + talentOf(*c, 3) + talentOf(*c, 4)) / 4;
    // The strict comparison keeps the earliest of equal means; testing for an empty best first
    // lets a candidate with a mean of 0 still be chosen.
    if (!best || mean > bestMean) {
      best = c;
      bestMean = mean;
    }
  }
  return best;
}

}  // namespace

std::string FilmUtil::getFilmType(int type) { return getFilmType(type, modeltables::table(&DBUtil::film_type)); }

std::string FilmUtil::getFilmTheme(int theme) { return getFilmTheme(theme, modeltables::table(&DBUtil::film_theme)); }

std::string FilmUtil::getFilmGroup(int type, int theme) {
  return getFilmGroup(type, theme, modeltables::table(&DBUtil::film_set));
}

int FilmUtil::getscreenplayStar(int score) { return starsOf(score, kScriptBands); }

int FilmUtil::getfilmStar(int score) { return starsOf(score, kFilmBands); }

std::int32_t FilmUtil::cdMoney(int score, int quantity) {
  // The price of one CD is cut to a whole number before it is multiplied: score 200 is 3 stars,
  // 67.5 becomes 67, and 10 CDs bring 670. The product is 64-bit, so it can be clamped rather than
  // overflow.
  const auto perCd = static_cast<std::int64_t>(getfilmStar(score) / 2.0 * 5 + 60);
  return kxrange::clampInt(perCd * quantity);
}

std::string FilmUtil::degree(int score) {
  // Half the stars, cut, serve as divisor, exponent and factor; 1 star gives 0 and must leave
  // before the division. Score 100 is 4 stars, so k is 2 and the result is 5 squared plus 80,
  // "105".
  const int k = getscreenplayStar(score) / 2;
  if (k == 0) return "1";
  const double value = std::pow(score / (10.0 * k), k) + static_cast<double>(score) * k * 0.4;
  return std::to_string(kxrange::cutInt(value));
}

std::shared_ptr<ScenaristVO> FilmUtil::getFilmAutoPeople(int k, std::string_view grade,
                                                         VOList<ScenaristVO>& candidates) {
  return choose(k, grade, candidates);
}

std::shared_ptr<DirectorVO> FilmUtil::getFilmAutoPeople(int k, std::string_view grade, VOList<DirectorVO>& candidates) {
  return choose(k, grade, candidates);
}

std::shared_ptr<ActorVO> FilmUtil::getFilmAutoActor(int k, std::string_view grade, VOList<ActorVO>& candidates) {
  return choose(k, grade, candidates);
}
