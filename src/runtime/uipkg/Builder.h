#pragma once
// Turns a parsed UI package into display objects. Every call builds fresh objects, so two
// screens of one package never share art.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObject.h"
#include "runtime/uipkg/Package.h"

namespace rt {
class Bitmap;
}

namespace rt::uipkg {

struct BuildOptions {
  // Fills a bitmap node's picture from its resource path, now or later; without it the
  // bitmap stays empty.
  std::function<void(const std::shared_ptr<Bitmap>&, const std::string& src)> loadBitmap;
};

// The package's root display object with its named children.
DisplayObjectPtr build(const Package& package, const BuildOptions& options = {});
// A new instance of a library symbol, or null when the package has none of that name.
DisplayObjectPtr create(const Package& package, std::string_view symbol, const BuildOptions& options = {});
// One node of the package (its symbol references resolve in the package's library).
DisplayObjectPtr buildNode(const Package& package, const Node& node, const BuildOptions& options = {});

// The fontconfig family for a package font name ("sans", "serif" or a family).
std::string fontFamily(std::string_view font);

}  // namespace rt::uipkg
