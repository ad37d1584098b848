// Language files: any text reads as a table, and every entry resolves, with arguments from
// the input, plain or marked as outside text. Marked text is never resolved.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "kx/util/Lang.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The file, then after a NUL byte (which no language file holds) the argument; the seeds are
  // the shipped files as they stand.
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = input.find('\0');
  const std::string file = input.substr(0, nul);
  const std::string argument = nul == std::string::npos ? "<b>{0}</b>&amp;" : input.substr(nul + 1);
  Lang lang;
  lang.add("ui", file);
  const Lang::Table* table = lang.table("ui");
  if (!table) std::abort();
  const std::string marked = Lang::plain(argument);
  if (lang.get(marked) != marked) std::abort();
  const std::vector<rt::Value> args{rt::Value(argument), rt::Value(marked), rt::Value(3.5)};
  std::size_t n = 0;
  for (const auto& [key, value] : *table) {
    if (++n > 64) break;
    const std::string ref = "@ui." + key;
    (void)lang.show(lang.get(ref));
    const std::string filled = lang.get(ref, args);
    (void)lang.show(filled);
    if (lang.get(Lang::plain(ref), args) != Lang::plain(ref)) std::abort();
  }
  return 0;
}
