// bench_amf_file FILE [SAMPLES]: the median decoding speed of one AMF3 value read from FILE,
// timed as the npm peer's decode.js times its codec (5 warm-ups, then samples of batches that
// last at least 20 ms each), and the memory its decoded graph takes. With --write FILE SHAPE
// writes a reply of the benchmark's: "actors" (320 KB of anonymous actors, as the peer's
// generator), "sealed" or "anonymous" (the start-of-game reply of about 1 MB).

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Replies.h"
#include "runtime/amf/Amf3.h"

namespace {

using Clock = std::chrono::steady_clock;

std::size_t allocated() {
  struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The reply graph goes on to code that keeps it, as the client's connection decodes it.
rt::DecodeOptions clientOptions() {
  rt::DecodeOptions o;
  o.allowCycles = false;
  return o;
}

// Median seconds of one decode; with `free`, freeing each graph is timed too.
double median(const std::string& bytes, int samples, bool free) {
  auto once = [&] {
    auto t0 = Clock::now();
    rt::AmfResult<rt::Value> v = rt::decodeAmf3(bytes, clientOptions());
    auto t1 = Clock::now();
    if (!v) {
      std::fprintf(stderr, "cannot decode: %s\n", v.error().c_str());
      std::exit(1);
    }
    v = rt::AmfResult<rt::Value>::failure("");
    return seconds((free ? Clock::now() : t1) - t0);
  };
  double one = 0;
  for (int i = 0; i < 5; ++i) one = once();
  int batch = std::max(1, static_cast<int>(0.02 / one));
  std::vector<double> s;
  for (int k = 0; k < samples; ++k) {
    double sum = 0;
    for (int j = 0; j < batch; ++j) sum += once();
    s.push_back(sum / batch);
  }
  std::sort(s.begin(), s.end());
  return s[s.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--write") {
    std::string shape = argc > 3 ? argv[3] : "actors";
    std::string bytes = rt::encodeAmf3(shape == "actors" ? bench::anonymousActors()
                                                         : bench::envelope(bench::startOfGameData(shape == "sealed")));
    std::ofstream(argv[2], std::ios::binary) << bytes;
    std::printf("wrote %zu bytes to %s\n", bytes.size(), argv[2]);
    return 0;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_amf_file FILE [SAMPLES] | --write FILE [actors|sealed|anonymous]\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int samples = argc > 2 ? std::atoi(argv[2]) : 10;

  std::size_t before = allocated();
  std::size_t graph = 0;
  {
    rt::AmfResult<rt::Value> v = rt::decodeAmf3(bytes, clientOptions());
    graph = allocated() - before;
  }
  double decode = median(bytes, samples, false);
  double withFree = median(bytes, samples, true);
  double mb = static_cast<double>(bytes.size()) / 1e6;
  std::printf("ours: %zu bytes, median %.3f ms, %.1f MB/s; with freeing %.3f ms, %.1f MB/s; graph %zu bytes (%.1fx)\n",
              bytes.size(), decode * 1e3, mb / decode, withFree * 1e3, mb / withFree, graph,
              static_cast<double>(graph) / static_cast<double>(bytes.size()));
  return 0;
}
