// Addresses from outside (server files, the server list, redirects): any text either parses as
// an http or https address or is refused, and a parsed address written out parses to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/kit/Url.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<rt::Url> url = rt::Url::parse(text, &error);
  if (!url) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (url->scheme != "http" && url->scheme != "https") std::abort();
  if (url->host.empty() || url->path.empty() || url->path[0] != '/' || url->port <= 0 || url->port > 65535)
    std::abort();
  const std::string written = url->toString();
  std::optional<rt::Url> again = rt::Url::parse(written);
  if (!again || again->toString() != written || again->host != url->host || again->port != url->port ||
      again->path != url->path || again->query != url->query)
    std::abort();
  return 0;
}
