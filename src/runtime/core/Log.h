#pragma once
// The runtime's log: one line per event worth a maintainer's attention (a damaged file set
// aside, a failed write). Goes to stderr unless a sink is installed (tests capture it).
// Never log secrets.

#include <functional>
#include <string_view>

namespace rt {

using LogSink = std::function<void(std::string_view line)>;

void logLine(std::string_view line);
// Replaces the sink; an empty one restores stderr. Returns the previous sink.
LogSink setLogSink(LogSink sink);

}  // namespace rt
