// What the office screens compute on every refresh, over a large company: 1,000 actors,
// 200 films, 500 results.

#include <benchmark/benchmark.h>

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/util/DirectoryUtil.h"
#include "kx/proxy/util/ScenaristUtil.h"
#include "kx/proxy/util/SearcherUtil.h"
#include "kx/proxy/util/WorkResultUtil.h"

namespace {

// The one instant everything here is measured from, in milliseconds and below in seconds. A fixed
// time keeps the same records due or not due on every run. The seconds, 1,700,000,000, still fit a
// 32-bit int.
constexpr std::int64_t kNowMs = 1'700'000'000'000;
constexpr int kNowSec = static_cast<int>(kNowMs / 1000);

// A company whose records mix statuses with times on both sides of now. The clock is declared
// before the proxy because the proxy's initializer takes it, and so it also outlives the proxy.
struct Company {
  rt::ManualClock device{kNowMs};
  UserProxy proxy{rt::Value::object(), device};

  Company() {
    proxy.playerVO.department1 = 7;
    proxy.playerVO.department2 = 4;
    proxy.playerVO.department2_uptime = kNowSec - 5;
    proxy.playerVO.vip = 3;
    proxy.buyWorkCon = 2;
    for (int i = 0; i < 1000; ++i) {
      auto a = std::make_shared<ActorVO>();
      a->actor_sn = i + 1;
      a->status = i % 3 == 0 ? 2 : 1;
      // Status goes by threes and time by twos, so six actors cover each pairing: i = 0 has status
      // 2 with 600 s left, i = 3 has status 2 with its time 600 s past.
      a->status_time = kNowSec + (i % 2 == 0 ? 600 : -600);
      proxy.actorList.push_back(a);
    }
    for (int i = 0; i < 50; ++i) {
      auto d = std::make_shared<DirectorVO>();
      d->status = 1 + i % 2;
      d->status_time = kNowSec + i;
      proxy.directorList.push_back(d);
      auto s = std::make_shared<ScenaristVO>();
      s->status = 1 + i % 2;
      // Runs backwards from now where the directors run forwards: at i = 7 both have status 2, the
      // director's time 7 s ahead and the scenarist's 7 s past.
      s->status_time = kNowSec - i;
      proxy.scenaristList.push_back(s);
      auto r = std::make_shared<SearcherVO>();
      r->status = 1 + i % 2;
      // Every fifth searcher has no time at all; at i = 5, 15, ... 45 that zero comes together
      // with status 2.
      r->status_time = i % 5 == 0 ? 0 : kNowSec + i;
      proxy.searcherList.push_back(r);
    }
    for (int i = 0; i < 200; ++i) {
      auto f = std::make_shared<FilmVO>();
      f->film_sn = i + 1;
      f->ordinary_quantity = i * 3;
      f->paramount_quantity = i % 4;
      proxy.filmList.push_back(f);
    }
    for (int i = 0; i < 20; ++i) {
      auto p = std::make_shared<FilmProduceVO>();
      p->produce_type = 1 + i % 2;
      p->produce_quantity = 100 + i;
      proxy.filmProduceList.push_back(p);
    }
    for (int i = 0; i < 500; ++i) {
      auto r = std::make_shared<ResultVO>();
      r->result_sn = i + 1;
      // Offsets run from -3000 to at most 999 s: i = 0 gives -3000, i = 1 gives 919, i = 2 gives
      // 838. No two of the 500 are equal.
      r->event_time = kNowSec - 3000 + (i * 7919) % 4000;  // scattered, some not yet due
      proxy.resultList.push_back(r);
    }
  }
};

Company& company() {
  static Company c;
  return c;
}

// The total means nothing in itself; adding every limit into one number makes each call's result
// count, so none can be optimized away.
int limits(const UserProxy& p) {
  int sum = 0;
  for (int v : p.setArr()) sum += v;
  for (int v : p.buyNumber()) sum += v;
  return sum + p.productFilmMax() + p.cdWriterCount() + p.makeGoodsMax() + p.makeHightGoodsMax();
}

int counts(const UserProxy& p) {
  return p.makingGoodsCount() + p.makingHightGoodsCount() +
         static_cast<int>(p.actorList.size() + p.directorList.size() + p.scenaristList.size() + p.searcherList.size());
}

int idleStaff(const UserProxy& p) {
  int idle = 0;
  // The comparison adds 1 or 0. The time is passed in, so the count doesn't depend on when the
  // benchmark runs.
  for (const auto& a : p.actorList) idle += ActorUtil::getStatus(*a, kNowMs) == 1;
  for (const auto& d : p.directorList) idle += DirectoryUtil::getStatus(*d, kNowMs) == 1;
  for (const auto& s : p.scenaristList) idle += ScenaristUtil::getStatus(*s, kNowMs) == 1;
  for (const auto& r : p.searcherList) idle += SearcherUtil::getStatus(*r, kNowMs) == 1;
  return idle;
}

void BM_Limits(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(limits(company().proxy));
}
// With no unit set, the library reports nanoseconds.
BENCHMARK(BM_Limits);

void BM_Counts(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(counts(company().proxy));
}
BENCHMARK(BM_Counts);

void BM_IdleStaff(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(idleStaff(company().proxy));
}
BENCHMARK(BM_IdleStaff);

void BM_ResultList(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(WorkResultUtil::getResultArr(company().proxy.resultList, kNowMs));
}
BENCHMARK(BM_ResultList);

void BM_ScreenRefresh(benchmark::State& state) {
  for (auto _ : state) {
    const UserProxy& p = company().proxy;
    // The same three helpers timed singly above, now together on one company. The result list is
    // kept apart because it can't be added to a number.
    benchmark::DoNotOptimize(limits(p) + counts(p) + idleStaff(p));
    benchmark::DoNotOptimize(WorkResultUtil::getResultArr(p.resultList, kNowMs));
  }
}
BENCHMARK(BM_ScreenRefresh);

}  // namespace

BENCHMARK_MAIN();
