#pragma once
// Turns the readable table sources into the scrambled archive (see README.md).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/Value.h"

namespace dbpack {

// One source file's rows as the archive stores them: a map from row id to row. False, with
// the reason in `error`, when the file is not a well-formed table.
bool readTable(const std::string& json, rt::Value& out, std::string& error);

// The archive of every "*.json" in `dir`, one entry per file named after it, in name order,
// scrambled. False, with the reason in `error`, when a source is bad.
bool pack(const std::filesystem::path& dir, std::vector<std::uint8_t>& out, std::string& error);

}  // namespace dbpack
