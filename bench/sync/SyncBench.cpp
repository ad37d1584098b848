// Merging an update block into the player model: changed records found by serial, new ones
// appended. The figures should follow the block's size and stay flat in the lists' size. And
// the start-of-game reply from its bytes to a filled player model.

#include <benchmark/benchmark.h>

#include "../amf/Replies.h"
#include "kx/control/InitPlayerListCommand.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "runtime/amf/Remoting.h"

namespace {

rt::Value actorRecord(int sn) {
  rt::Value o = rt::Value::object();
  o.set("actor_sn", sn);
  o.set("level", 12);
  o.set("exp", 3400);
  o.set("hp", 80);
  o.set("hp_update_time", 1700000000);
  o.set("status", 2);
  o.set("status_time", 1700003600);
  o.set("fans", 12000);
  o.set("proficiency1", 55);
  o.set("stage_name", "阿星");
  return o;
}

struct Setup {
  UserProxy user{rt::Value::object()};
  rt::Value block = rt::Value::object();
  std::size_t listSize;

  // `changed` records spread over the list and `added` new ones.
  Setup(std::size_t size, int changed, int added) : listSize(size) {
    for (std::size_t i = 0; i < size; ++i) {
      auto a = std::make_shared<ActorVO>();
      a->actor_sn = static_cast<int>(i) + 1;
      user.actorList.push_back(a);
    }
    rt::Value list = rt::Value::array();
    for (int i = 0; i < changed; ++i) list.push(actorRecord(1 + static_cast<int>(i * size / changed)));
    for (int i = 0; i < added; ++i) list.push(actorRecord(static_cast<int>(size) + 1000 + i));
    block.set("update_actor", list);
  }
  // Back to the original list; the next merge then finds its index as an update would.
  void trim(bool warm) {
    user.actorList.resize(listSize);
    if (warm) {
      rt::Value one = rt::Value::object();
      one.set("update_actor", rt::Value::array({actorRecord(1)}));
      UpdateUserCommand::merge(user, one, nullptr);
    }
  }
};

void run(benchmark::State& state, bool warm) {
  auto size = static_cast<std::size_t>(state.range(0));
  int scale = static_cast<int>(state.range(1));
  Setup s(size, 100 * scale, 20 * scale);
  s.trim(true);
  for (auto _ : state) {
    UpdateUserCommand::merge(s.user, s.block, nullptr);
    state.PauseTiming();
    s.trim(warm);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 120 * scale);
}

// The usual case: between two updates the lists only grew, so the index holds.
void BM_MergeBlock(benchmark::State& state) { run(state, true); }
// After a list was replaced or shortened, the first merge indexes it again.
void BM_MergeBlockAfterListChanged(benchmark::State& state) { run(state, false); }

BENCHMARK(BM_MergeBlock)->Args({2000, 1})->Args({20000, 1})->Args({2000, 10})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MergeBlockAfterListChanged)->Args({2000, 1})->Args({20000, 1})->Unit(benchmark::kMicrosecond);

// Decoding the 1 MB start-of-game reply and filling the player model's lists from it.
void BM_StartOfGameToModel(benchmark::State& state) {
  static const std::string sealed = bench::startOfGameReply(true);
  static const std::string anonymous = bench::startOfGameReply(false);
  const std::string& bytes = state.range(0) ? anonymous : sealed;
  UserProxy user{rt::Value::object()};
  for (auto _ : state) {
    rt::AmfResult<rt::RemotingReply> r = rt::decodeReply(bytes);
    if (!r) state.SkipWithError(r.error().c_str());
    InitPlayerListCommand::fill(user, r->body.get("data"));
    benchmark::DoNotOptimize(user.actorList.data());
  }
  if (user.actorList.size() != 4500 || user.actorList.back()->actor_name.empty()) state.SkipWithError("not filled");
  state.SetLabel(state.range(0) ? "anonymous" : "sealed");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_StartOfGameToModel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
