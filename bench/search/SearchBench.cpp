// The search results over 600 simulated seconds: 20 result rows each counting its negotiation
// window down on its own one-second timer, and the countdown panel with five running
// processes, all on one event loop. Prints the slowest tick and the mean tick of the first and
// the last minute, so that a cost growing with time shows as a difference between the two.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "kx/base/KXFacade.h"
#include "kx/proxy/UserProxy.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/TweenUtil.h"
#include "kx/view/layer/office/TimerPanel.h"
#include "kx/view/ui/seach/UISeachActor.h"
#include "kx/view/ui/seach/UISeachActorItem.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/kit/Tweens.h"
#include "runtime/mvc/Facade.h"
#include "runtime/uipkg/Builder.h"
#include "runtime/uipkg/Package.h"

namespace {

// Simulated server time at the start, in seconds. The times built from it are cast to int32, so it
// has to leave room below 2,147,483,647; the latest one here, the upgrade's, is 2,000,086,400.
constexpr double kNow = 2000000000;
// Has to be a multiple of four, as the scene builds kRows / 4 pages of four rows: 22 would still
// give 20 rows, yet be printed as 22.
constexpr int kRows = 20;
constexpr int kSeconds = 600;

// Reads in binary mode so that package bytes arrive unchanged on every platform. A file that
// cannot be opened gives an empty string here, not an exception.
std::string sourceFile(const std::string& path) {
  std::ifstream in(std::string(KX_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A package that does not parse throws with its file name and the parser's message; main does not
// catch it, so the run ends there. A root that is not a container comes back as null from the
// cast.
std::shared_ptr<rt::DisplayObjectContainer> build(const std::string& file) {
  rt::uipkg::ParseResult parsed = rt::uipkg::parse(sourceFile("data/res/lang/cn/" + file));
  if (!parsed.package) throw std::runtime_error(file + ": " + parsed.error);
  return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::uipkg::build(*parsed.package));
}

// Declaration order matters: the loop takes the clock and the tweens take the loop, so each has to
// be built after the one it uses, and is destroyed before it.
struct Scene {
  rt::ManualClock clock;
  rt::EventLoop loop{clock};
  rt::Tweens tweens{loop};
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768);
  std::shared_ptr<UserProxy> user;
  std::shared_ptr<TimerPanel> panel = std::make_shared<TimerPanel>();
  std::vector<std::shared_ptr<UISeachActorItem>> rows;

  Scene() {
    TweenUtil::install(loop, tweens);
    AppUtil::facade = std::make_unique<KXFacade>();
    AppUtil::lang = std::make_unique<Lang>();
    AppUtil::lang->add("ui", sourceFile("data/res/lang/cn/ui.txt"));
    AppUtil::lang->add(UISeachActor::FILE_NAME, sourceFile("data/res/lang/cn/seach_actor.txt"));
    // The server time is built on the same manual clock the loop is advanced with, so countdowns
    // and timers move together without waiting in real time.
    AppUtil::severTime = rt::ServerClock(clock);
    AppUtil::severTime.setSeconds(kNow);
    std::map<std::string, rt::Value, std::less<>> tables;
    rt::Value actors = rt::Value::object();
    // The table's one actor. Its id, 1013, is the result every row below carries, so the rows have
    // an entry to refer to.
    rt::Value actor = rt::Value::object();
    actor.set("actor_id", 1013);
    actor.set("actor_name", "林志坚");
    actor.set("talent1", 40);
    actor.set("growth", 1.2);
    actors.set("1013", actor);
    tables["actor"] = actors;
    AppUtil::db = DBUtil::fromRaw(std::move(tables));

    rt::Value info = rt::Value::object();
    info.set("player_id", 1);
    user = std::make_shared<UserProxy>(info);
    // Five processes that outlast the run: four searches and one upgrade.
    for (int i = 0; i < 4; ++i) {
      // Ends at 3,600 to 3,603 seconds, well past the 600 simulated ones, so the panel's load does
      // not shrink midway. Serials 100 to 103 stay apart from the rows' 1 to 20.
      auto s = std::make_shared<SearchVO>();
      s->search_sn = 100 + i;
      s->status_time = static_cast<std::int32_t>(kNow) + 3600 + i;
      user->searchList.push_back(s);
    }
    user->playerVO.department1_uptime = static_cast<std::int32_t>(kNow) + 86400;
    AppUtil::facade->registerProxy(user);

    auto top = build("top.ui");
    stage->addChild(top);
    panel->setView(top->getChildByName("timePanel"));

    // Each pass builds a fresh copy of the page, because one copy supplies only the four views
    // itemsList1 to itemsList4; five copies make the 20 rows.
    for (int page = 0; page < kRows / 4; ++page) {
      auto art = build("seach_actor.ui");
      stage->addChild(art);
      for (int k = 1; k <= 4; ++k) {
        auto row = std::make_shared<UISeachActorItem>();
        row->setView(art->getChildByName("itemsList" + std::to_string(k)));
        row->setFileName(UISeachActor::FILE_NAME);
        auto found = std::make_shared<SearchVO>();
        found->search_sn = static_cast<int>(rows.size()) + 1;
        found->result_type = 2;
        found->result = 1013;
        // Each row's time lies a minute before the previous row's: row 1 has kNow, row 20 has kNow
        // - 1140. The row is not yet in the list, so size() is its zero-based index.
        found->status_time = static_cast<std::int32_t>(kNow) - 60 * static_cast<int>(rows.size());
        row->setData(rt::Any(found));
        rows.push_back(row);
      }
    }
  }
  // Rows give up their views and the panel leaves the facade before the shared state is reset. The
  // loop and tweens still exist at this point, as members are destroyed after the destructor's
  // body.
  ~Scene() {
    for (const auto& r : rows) r->setView(nullptr);
    AppUtil::facade->removeMediator(panel->getMediatorName());
    AppUtil::reset();
  }
};

}  // namespace

int main() {
  Scene s;
  // Checks the load before measuring: four searches and one upgrade. With any other count the
  // figures would describe different work, so the run stops with exit code 1.
  if (s.user->triggerList.size() != 5) {
    std::fprintf(stderr, "the countdown holds %zu processes, not 5\n", s.user->triggerList.size());
    return 1;
  }
  std::vector<double> ticks;
  ticks.reserve(kSeconds);
  for (int i = 0; i < kSeconds; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    // One simulated second, given in milliseconds, which is one period of the rows' timers. It is
    // the only call between the two real clock readings.
    s.loop.advance(s.clock, 1000);
    const auto t1 = std::chrono::steady_clock::now();
    ticks.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  // Counted after the last tick, to show whether the rows were still at work in the final minute;
  // rows that had stopped would make its mean look cheaper.
  const int counting =
      static_cast<int>(std::count_if(s.rows.begin(), s.rows.end(), [](const auto& r) { return r->counting(); }));
  // Averages the half-open range [from, to), so (0, 60) takes ticks 0 to 59 and the last minute
  // takes 540 to 599. The range must not be empty, as its length is the divisor.
  auto mean = [&](int from, int to) {
    double sum = 0;
    for (int i = from; i < to; ++i) sum += ticks[static_cast<std::size_t>(i)];
    return sum / (to - from);
  };
  std::printf("rows counting: %d of %d, countdown rows: %zu\n", counting, kRows, s.user->triggerList.size());
  std::printf("slowest tick: %.1f us\n", *std::max_element(ticks.begin(), ticks.end()));
  std::printf("mean tick, first minute: %.1f us; last minute: %.1f us\n", mean(0, 60), mean(kSeconds - 60, kSeconds));
  std::printf("row 1 shows %s\n", s.rows[0]->txtTime->text().c_str());
  return 0;
}
