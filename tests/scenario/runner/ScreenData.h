#pragma once
// The data a scenario gives a screen it shows. `TABLE:ID` is that row of a static table as its
// record (`street:201`), `LIST:N` the player model's record at position N of that list, counted
// from 1 (`filmList:2`: the model's own record, so the screen sees later merges into it),
// `ended:N` the model's ended showings and shelf sales N seconds after the server clock, as
// the sales results' openers gather them;
// anything else is the word itself as a value.

#include <stdexcept>
#include <string>

#include "runtime/core/Any.h"

class DBUtil;
class UserProxy;

namespace scenario {

struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `db` and `model` may be null (not loaded yet, no player); a spec that needs one then fails.
rt::Any screenData(const std::string& spec, DBUtil* db, const UserProxy* model);

}  // namespace scenario
