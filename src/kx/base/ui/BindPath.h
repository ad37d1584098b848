#pragma once
// Finds a bound control by its path under an owner, as the tutorial guide names targets:
// member names and list elements (prefix and number from 1) joined by ".", such as
// "itemsLine1.btnOK"; a drag list's name stands for its first shown row
// ("dragPage.btnOK"). Null when any step names nothing bound.

#include <memory>
#include <string_view>

class KXMediator;

std::shared_ptr<KXMediator> findByPath(KXMediator& owner, std::string_view path);
