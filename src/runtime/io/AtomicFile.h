#pragma once
// Whole-file writes that a crash cannot leave half done: the bytes go to a temporary file
// beside the target, are flushed to disk, and the temporary file is renamed over the target.
// A reader sees the old content or the new, never a mix.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The temporary file's name: the target's with ".tmp" appended.
std::filesystem::path tempPathFor(const std::filesystem::path& target);
// Writes `data` with the given rights (new files only). On failure returns false, leaves the
// target as it was and says why in `error`.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view data, unsigned mode = 0600,
                         std::string* error = nullptr);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace rt
