// Decoding and encoding a start-of-game reply of about 1 MB: lists of a few thousand typed
// records that share their class traits, inside the game envelope and a remoting packet.

#include <benchmark/benchmark.h>

#include "runtime/amf/Amf3.h"
#include "runtime/amf/Remoting.h"

namespace {

// Field values shaped like the server's: times are Unix seconds (past 29 bits, so doubles),
// ids are table keys of six digits, serials grow, names are Chinese.
rt::Value field(const std::string& name, int serial, std::size_t i) {
  auto ends = [&](const char* suffix) {
    std::string_view n(name), s(suffix);
    return n.size() >= s.size() && n.substr(n.size() - s.size()) == s;
  };
  if (ends("_time")) return rt::Value(1700000000.0 + serial * 60 + static_cast<double>(i));
  if (ends("_id")) return rt::Value(100100 + serial % 400);
  if (ends("_sn")) return rt::Value(20000 + serial);
  if (ends("name")) return rt::Value("影星" + std::to_string(serial) + "号");
  if (name == "growth") return rt::Value(1.25 + serial * 0.001);
  return rt::Value(static_cast<int>((static_cast<std::size_t>(serial) * 7 + i) % 1000));
}

rt::Value record(const char* className, const std::vector<std::string>& fields, int serial) {
  rt::Value r = rt::Value::object(className);
  rt::Object& o = *r.asObject();
  o.dynamic = false;
  o.sealedNames = fields;
  for (std::size_t i = 0; i < fields.size(); ++i) o.sealedValues.push_back(field(fields[i], serial, i));
  return r;
}

std::string startOfGameReply() {
  const std::vector<std::string> actor = {"actor_sn",
                                          "player_id",
                                          "status",
                                          "status_time",
                                          "level",
                                          "exp",
                                          "hp",
                                          "hp_update_time",
                                          "appraisal",
                                          "fans",
                                          "superstar_id",
                                          "actor_id",
                                          "head_id",
                                          "actor_name",
                                          "stage_name",
                                          "origin_id",
                                          "constellation_id",
                                          "birthday",
                                          "sex",
                                          "growth",
                                          "growth_add",
                                          "talent1",
                                          "talent1_add",
                                          "talent2",
                                          "talent2_add",
                                          "talent3",
                                          "talent3_add",
                                          "talent4",
                                          "talent4_add",
                                          "completion1_init",
                                          "completion1_add",
                                          "completion2_init",
                                          "completion2_add",
                                          "completion3_init",
                                          "completion3_add",
                                          "completion4_init",
                                          "completion4_add",
                                          "proficiency1",
                                          "proficiency2",
                                          "proficiency3",
                                          "proficiency4",
                                          "talent",
                                          "exp_buff",
                                          "exp_buff_time",
                                          "completion_buff",
                                          "completion_buff_time"};
  const std::vector<std::string> film = {"film_sn",     "player_id",   "film_type",    "film_name", "status",
                                         "status_time", "director_sn", "scenarist_sn", "score",     "income"};
  const std::vector<std::string> item = {"item_sn", "player_id", "item_id", "num"};
  rt::Value data = rt::Value::object();
  auto list = [&](const char* key, const char* cls, const std::vector<std::string>& fields, int n) {
    rt::Value a = rt::Value::array();
    for (int i = 0; i < n; ++i) a.push(record(cls, fields, i));
    data.set(key, a);
  };
  list("actor_list", "ActorVO", actor, 4500);
  list("film_list", "FilmVO", film, 3000);
  list("item_list", "ItemVO", item, 3000);
  rt::Value reply = rt::Value::object();
  reply.set("errno", 0);
  reply.set("errmsg", "");
  reply.set("data", data);
  reply.set("time", 1700000000);
  return rt::encodeReply("/1", reply);
}

const std::string& replyBytes() {
  static const std::string bytes = startOfGameReply();
  return bytes;
}

void BM_DecodeReply(benchmark::State& state) {
  const std::string& bytes = replyBytes();
  for (auto _ : state) {
    rt::AmfResult<rt::RemotingReply> r = rt::decodeReply(bytes);
    if (!r) state.SkipWithError(r.error().c_str());
    benchmark::DoNotOptimize(r);
    // Freeing the graph is the caller's later business, not part of decoding.
    state.PauseTiming();
    r = rt::AmfResult<rt::RemotingReply>::failure("");
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["reply_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeReply)->Unit(benchmark::kMillisecond);

void BM_EncodeReply(benchmark::State& state) {
  rt::AmfResult<rt::RemotingReply> r = rt::decodeReply(replyBytes());
  for (auto _ : state) {
    std::string out = rt::encodeReply("/1", r->body);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * replyBytes().size()));
}
BENCHMARK(BM_EncodeReply)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
