#pragma once
// One load of display content: a UI package (by its file extension) or a picture. A package
// gives its root display object with the named children, and its library of art symbols.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObject.h"
#include "runtime/io/FileReader.h"
#include "runtime/uipkg/Package.h"

namespace rt {
class BitmapData;
}

class KXLoader : public std::enable_shared_from_this<KXLoader> {
 public:
  using Handler = std::function<void(const std::shared_ptr<KXLoader>&)>;

  KXLoader(std::shared_ptr<rt::FileReader> reader, std::string address, Handler rhand = {}, Handler fhand = {});

  const std::string& address() const { return address_; }
  std::string key;
  rt::DisplayObjectPtr content;                       // the package's root, or a bitmap
  std::shared_ptr<rt::BitmapData> bitmapData;         // pictures
  std::shared_ptr<const rt::uipkg::Package> package;  // packages
  std::string error;                                  // why the content could not be made

  // A new instance of one of the package's art symbols (such as "UI_Load"); null when none.
  rt::DisplayObjectPtr create(std::string_view symbol) const;

  void start();
  void startBytes(rt::Bytes bytes);

 private:
  bool isPackage() const;
  void fail(std::string why);

  std::shared_ptr<rt::FileReader> reader_;
  std::string address_;
  Handler rhand_;
  Handler fhand_;
};
