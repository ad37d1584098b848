// A package that parses must build without fault, whatever its contents.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/uipkg/Builder.h"
#include "runtime/uipkg/Package.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parsed = rt::uipkg::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.package) return 0;
  rt::uipkg::build(*parsed.package);
  for (const auto& [name, symbol] : parsed.package->library) rt::uipkg::create(*parsed.package, name);
  return 0;
}
