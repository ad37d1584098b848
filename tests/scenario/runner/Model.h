#pragma once
// Reads the player model ("UserProxy") by a path: a list's name gives its length
// (`filmList`), a list, a position counted from 1 and a field give that record's field
// (`filmList.1.ordinary_quantity`), `userVO.FIELD` and `playerVO.FIELD` the two records, and a
// usage counter its value (`filmCon`). The value comes back in its text form ("3", "true").

#include <stdexcept>
#include <string>

class UserProxy;

namespace scenario {

struct ModelError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws ModelError naming what the path does not reach.
std::string readModel(const UserProxy& model, const std::string& path);

}  // namespace scenario
