#pragma once
// The guide's own reading of a target path, which differs from the strict look-up of
// kx/base/ui/BindPath.h: a segment naming no member ends the walk at the control reached so
// far (none at the first segment); a segment starting with "items" is the n-th element of the
// list named by the segment without its digits, and a list shorter than n gives none; a drag
// list stands for its first row in view.

#include <memory>
#include <string_view>

class KXMediator;

std::shared_ptr<KXMediator> guideTarget(KXMediator& screen, std::string_view path);
