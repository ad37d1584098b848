#pragma once
// The player model's lists hold shared records: a screen that keeps a record sees the update
// command's changes to it, appending never moves a record, and ended records can be removed
// by identity.

#include <memory>
#include <vector>

template <class T>
using VOList = std::vector<std::shared_ptr<T>>;
