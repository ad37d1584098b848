/*
 * Translates each kind of running process into one common record: its end time, its text keys, and
 * the server method and serial that finish it early. Rows count down from this record, and the
 * panel builds its speed-up call from it. The price of finishing early depends on the time left
 * alone, not on the kind.
 */
#include "kx/view/layer/office/TimerPanelProcess.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "kx/proxy/type/FilmStatus.h"

namespace {

TimerPanelProcess film(const FilmVO& f) {
  TimerPanelProcess p{
      .end = static_cast<double>(f.status_time), .method = "Vr_film.clean_film_status_time", .serial = f.film_sn};
  // Any other status keeps both labels empty, which the row and the end message show as an empty
  // name.
  if (f.status == FilmStatus::SCRIPT_EDITOR) {
    p.label = "@ui.time_film_1";
    p.endLabel = "@ui.time_item_film_1";
  } else if (f.status == FilmStatus::FILM_PLAY) {
    p.label = "@ui.time_film_2";
    p.endLabel = "@ui.time_item_film_2";
  }
  return p;
}

TimerPanelProcess work(const WorkVO& w) {
  TimerPanelProcess p{
      .end = static_cast<double>(w.end_time), .method = "Vr_work.clean_work_status_time", .serial = w.work_sn};
  // Ids 1 to 12 fall into three groups of four: id 4 gives (4 - 1) / 4 + 1 = 1, id 5 gives 2 and
  // id 12 gives 3. An id outside the range would name a text key beyond these groups, so its
  // labels stay empty.
  if (w.work_id >= 1 && w.work_id <= 12) {
    const std::string level = std::to_string((w.work_id - 1) / 4 + 1);
    p.label = "@ui.time_work_" + level;
    p.endLabel = "@ui.time_item_work_" + level;
  }
  return p;
}

}  // namespace

TimerPanelProcess TimerPanelProcess::of(const UserProxy::Trigger& process) {
  return std::visit(
      [](const auto& record) -> TimerPanelProcess {
        using T = typename std::decay_t<decltype(record)>::element_type;
        // A null pointer gives a default record instead of being read.
        if (!record) return {};
        if constexpr (std::is_same_v<T, FilmVO>) {
          return film(*record);
        } else if constexpr (std::is_same_v<T, FilmProduceVO>) {
          return {.end = static_cast<double>(record->event_time),
                  .label = "@ui.time_film_produce",
                  .endLabel = "@ui.time_item_film_produce",
                  .method = "Vr_film.clean_film_produce_status_time",
                  .serial = record->produce_sn};
        } else if constexpr (std::is_same_v<T, WorkVO>) {
          return work(*record);
        } else if constexpr (std::is_same_v<T, SearchVO>) {
          return {.end = static_cast<double>(record->status_time),
                  .label = "@ui.time_search",
                  .endLabel = "@ui.time_time_search",
                  .method = "Vr_search.clean_search_status_time",
                  .serial = record->search_sn};
        } else {
          // Any kind not named above lands here, so a kind added to Trigger needs a branch of its
          // own unless it has these same two fields.
          return {.end = static_cast<double>(record->end_time),
                  .label = "@ui.time_department",
                  .endLabel = "@ui.time_time_department",
                  .method = "Vr_player.clean_upgrade_status_time",
                  .serial = record->department_id};
        }
      },
      process);
}

// Two diamonds plus one for every three minutes left, with the fraction cut off. An hour gives
// 3600 / 60 / 3 + 2 = 22, and 600 seconds give 5.33, so 5. With no time left the price is still 2.
std::int32_t TimerPanelProcess::price(double remaining) {
  // Clamped first: converting a real beyond the integer's range is undefined.
  const double p = std::clamp(remaining / 60 / 3 + 2, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                              static_cast<double>(std::numeric_limits<std::int32_t>::max()));
  return static_cast<std::int32_t>(p);
}
