// Decoding and encoding replies as they come over the wire: the start-of-game reply of about
// 1 MB as typed sealed records and as the anonymous dynamic objects the game server sends, and
// the 320 KB reply of anonymous actors that the npm peer is timed on.

#include <benchmark/benchmark.h>

#include "Replies.h"
#include "runtime/amf/Amf3.h"
#include "runtime/amf/Remoting.h"

namespace {

const std::string& replyBytes(int shape) {
  static const std::string sealed = bench::startOfGameReply(true);
  static const std::string anonymous = bench::startOfGameReply(false);
  static const std::string actors = rt::encodeReply("/1", bench::anonymousActors());
  return shape == 0 ? sealed : shape == 1 ? anonymous : actors;
}

void label(benchmark::State& state, const std::string& bytes) {
  static const char* const names[] = {"sealed 1 MB", "anonymous 1 MB", "anonymous actors 320 KB"};
  state.SetLabel(names[state.range(0)]);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["reply_bytes"] = static_cast<double>(bytes.size());
}

// Decoding alone; freeing the graph is the caller's later business.
void BM_DecodeReply(benchmark::State& state) {
  const std::string& bytes = replyBytes(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    rt::AmfResult<rt::RemotingReply> r = rt::decodeReply(bytes);
    if (!r) state.SkipWithError(r.error().c_str());
    benchmark::DoNotOptimize(r);
    state.PauseTiming();
    r = rt::AmfResult<rt::RemotingReply>::failure("");
    state.ResumeTiming();
  }
  label(state, bytes);
}
BENCHMARK(BM_DecodeReply)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// As the client runs: each reply decoded, used and freed before the next.
void BM_DecodeAndFreeReply(benchmark::State& state) {
  const std::string& bytes = replyBytes(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    rt::AmfResult<rt::RemotingReply> r = rt::decodeReply(bytes);
    if (!r) state.SkipWithError(r.error().c_str());
    benchmark::DoNotOptimize(r);
  }
  label(state, bytes);
}
BENCHMARK(BM_DecodeAndFreeReply)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_EncodeReply(benchmark::State& state) {
  rt::AmfResult<rt::RemotingReply> r = rt::decodeReply(replyBytes(0));
  for (auto _ : state) {
    std::string out = rt::encodeReply("/1", r->body);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * replyBytes(0).size()));
}
BENCHMARK(BM_EncodeReply)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
