// Opening the table archive and converting all 28 tables: the project's archive, and one with
// 50 times its rows (made here from it) to show that the cost grows linearly.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "kx/util/DBScramble.h"
#include "kx/util/DBUtil.h"
#include "runtime/amf/Amf3.h"
#include "runtime/zip/ZipArchive.h"
#include "runtime/zip/ZipWriter.h"

namespace {

std::vector<std::uint8_t> encodeValue(const rt::Value& v) {
  const std::string bytes = rt::encodeAmf3(v);
  return {bytes.begin(), bytes.end()};
}

// The view borrows the bytes without copying them. A failed decode yields a default Value, not an
// error.
rt::Value decodeValue(const std::vector<std::uint8_t>& bytes) {
  auto v = rt::decodeAmf3(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return v ? *v : rt::Value();
}

// A file that cannot be opened gives an empty vector. The source directory macro must be a string
// literal, since it is joined to the path at compile time.
std::vector<std::uint8_t> projectArchive() {
  std::ifstream in(KX_SOURCE_DIR "/data/xml/db.zip", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The project's archive with every table's rows repeated `times` times under new ids.
std::vector<std::uint8_t> grownArchive(int times) {
  std::vector<std::uint8_t> bytes = projectArchive();
  // The same call works both ways: here it makes the bytes readable as a zip, and at the end it
  // scrambles the new archive, as opening expects.
  dbscramble::apply(bytes);
  auto zip = rt::ZipArchive::open(bytes);
  rt::ZipWriter out;
  std::vector<std::uint8_t> content;
  for (std::size_t i = 0; zip && i < zip->size(); ++i) {
    if (!zip->read(i, content)) continue;
    const rt::Value table = decodeValue(content);
    rt::Value grown = rt::Value::object();
    for (int k = 0; k < times; ++k)
      table.forEach([&](const std::string& id, const rt::Value& row) {
        // Row 7 becomes 7, 1000007, 2000007 and so on. Ids must stay below 1000000 or copies would
        // overwrite one another; the row's own contents are not renumbered.
        grown.set(std::to_string(rt::Value(id).toInt() + k * 1000000), row);
      });
    out.add(zip->name(i), encodeValue(grown));
  }
  std::vector<std::uint8_t> archive;
  out.finish(archive);
  dbscramble::apply(archive);
  return archive;
}

void openAndConvert(benchmark::State& state, const std::vector<std::uint8_t>& archive) {
  std::size_t rows = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes = archive;  // opening unscrambles in place
    auto db = DBUtil::init(bytes, [](std::string_view) {});
    // Reset each turn, so the counter reports the rows of one opening and not a sum over all
    // turns.
    rows = 0;
    for (const auto& [name, cls] : DBUtil::DB()) rows += db->getDictionary(name)->size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["archive_bytes"] = static_cast<double>(archive.size());
}

// The library may call this function several times while it settles the number of iterations and
// for each repetition; the static reads the file just once.
void BM_OpenProjectArchive(benchmark::State& state) {
  static const std::vector<std::uint8_t> archive = projectArchive();
  openAndConvert(state, archive);
}
BENCHMARK(BM_OpenProjectArchive)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Growing the archive decodes and encodes each table anew, so it is done once and outside the
// timed loop.
void BM_OpenArchive50TimesTheRows(benchmark::State& state) {
  static const std::vector<std::uint8_t> archive = grownArchive(50);
  openAndConvert(state, archive);
}
BENCHMARK(BM_OpenArchive50TimesTheRows)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
