/*
 * Turns a file's bytes into display content: start() reads them, and startBytes() either builds a
 * UI package or decodes a picture, judged by the address's extension. Success runs one handler; a
 * failure is logged, kept in error and runs the other. The package stays with the loader, so
 * create() can make further symbols from it later.
 */
#include "kx/base/loader/KXLoader.h"

#include "kx/base/manage/ILoaderManager.h"
#include "kx/util/AppUtil.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/uipkg/Builder.h"

namespace {

// Pictures inside a package come through the resource loader, like every other picture.
rt::uipkg::BuildOptions buildOptions() {
  rt::uipkg::BuildOptions o;
  o.loadBitmap = [](const std::shared_ptr<rt::Bitmap>& bitmap, const std::string& src) {
    if (!AppUtil::load || src.empty()) return;
    // Weak, so a view dropped before its picture arrives is not kept alive by the request.
    std::weak_ptr<rt::Bitmap> weak = bitmap;
    AppUtil::load->loadBitmapData(src, [weak](const LoadVOPtr& vo) {
      if (auto b = weak.lock()) b->setBitmapData(vo->bitmapData);
    });
  };
  return o;
}

}  // namespace

KXLoader::KXLoader(std::shared_ptr<rt::FileReader> reader, std::string address, Handler rhand, Handler fhand)
    : reader_(std::move(reader)), address_(std::move(address)), rhand_(std::move(rhand)), fhand_(std::move(fhand)) {}

bool KXLoader::isPackage() const {
  std::string_view path(address_);
  // A query is left out of the extension test: "a/b.x?v=2" is judged as "a/b.x". Without a '?',
  // find gives npos and the whole path stays.
  path = path.substr(0, path.find('?'));
  std::string_view ext = rt::uipkg::kExtension;
  return path.size() >= ext.size() && path.substr(path.size() - ext.size()) == ext;
}

void KXLoader::start() {
  auto self = shared_from_this();
  reader_->readBytes(
      address_, [self](rt::Bytes bytes) { self->startBytes(std::move(bytes)); },
      [self](const std::string& why) { self->fail(why); });
}

void KXLoader::startBytes(rt::Bytes bytes) {
  if (isPackage()) {
    rt::uipkg::ParseResult parsed =
        rt::uipkg::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Returning here keeps the success handler from running after the failure handler.
    if (!parsed.package) return fail(address_ + ": " + parsed.error);
    package = parsed.package;
    content = rt::uipkg::build(*package, buildOptions());
  } else {
    bitmapData = rt::BitmapData::fromBytes(bytes);
    if (!bitmapData) return fail(address_ + ": not a picture");
    content = std::make_shared<rt::Bitmap>(bitmapData);
  }
  if (rhand_) rhand_(shared_from_this());
}

void KXLoader::fail(std::string why) {
  AppUtil::log(why);
  error = std::move(why);
  if (fhand_) fhand_(shared_from_this());
}

rt::DisplayObjectPtr KXLoader::create(std::string_view symbol) const {
  // A picture load has no package and gives null for every symbol.
  if (!package) return nullptr;
  return rt::uipkg::create(*package, symbol, buildOptions());
}
