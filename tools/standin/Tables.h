#pragma once
// The static tables, read from the same sources the client's archive is packed from, so that
// the stand-in's records and rules agree with what the client shows.

#include <nlohmann/json.hpp>
#include <string>

namespace standin {

class Tables {
 public:
  // Reads every "*.json" of `dir`. A folder or a file that cannot be read leaves those tables
  // empty, with a log line: the stand-in still serves, with fewer plausible contents.
  explicit Tables(const std::string& dir);

  // The folder the stand-in was built from.
  static std::string defaultDir();

  // A table as a map from row id (decimal text) to the row's object; empty when unknown.
  const nlohmann::json& table(const std::string& name) const;
  // One row, or null.
  const nlohmann::json& row(const std::string& name, long long id) const;
  // A `config` value by its code, or `fallback`.
  long long config(const std::string& code, long long fallback) const;

 private:
  nlohmann::json tables_ = nlohmann::json::object();
};

}  // namespace standin
