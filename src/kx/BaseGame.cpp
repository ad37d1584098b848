/*
 * Boots the game in two stages: init() requests the common texts, and their arrival fills the
 * shared AppUtil services before the edition's start() runs. A failed read goes to the device's
 * fail hook instead, and start() is not called.
 */
#include "kx/BaseGame.h"

#include <algorithm>

#include "kx/base/API.h"
#include "kx/base/loader/KXFile.h"
#include "kx/base/manage/LoaderManage.h"
#include "kx/control/StartupCommand.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/VOUtil.h"
#include "kx/util/VersionUtil.h"

BaseGame::BaseGame(Device device, std::string prefix) : dir(std::move(prefix)), device_(std::move(device)) {}

void BaseGame::init() {
  // The common file is read directly: no prefix of the loader, no version, no cache.
  const std::string path = dir + COMMON_TEXTS;
  // Weak, so a pending read does not keep the game alive. A shared_ptr must already own the game
  // when init() runs, or both answers are dropped.
  std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
  auto file = std::make_shared<KXFile>(
      device_.files, path,
      [weak, path](const std::shared_ptr<KXFile>& f) {
        auto alive = weak.lock();
        if (alive) static_cast<BaseGame*>(alive.get())->commonTextsIn(path, f->data.toString());
      },
      [weak, path](const std::shared_ptr<KXFile>&) {
        auto alive = weak.lock();
        // A game already gone gives null, which the cast passes through to the test below.
        auto* self = static_cast<BaseGame*>(alive.get());
        if (self && self->device_.fail) self->device_.fail("cannot read " + path);
      });
  file->start();
}

void BaseGame::commonTextsIn(const std::string& path, const std::string& text) {
  AppUtil::debug = false;
  // The longer side becomes the width in either orientation: 768x1024 gives 1024x768 and scale 1,
  // 1920x1080 gives scale 1.40625.
  AppUtil::size = rt::Rect{0, 0, static_cast<double>(std::max(device_.screenWidth, device_.screenHeight)),
                           static_cast<double>(std::min(device_.screenWidth, device_.screenHeight))};
  const double scale = AppUtil::size.height / 768;
  AppUtil::storage = device_.storage;
  AppUtil::credentials = device_.credentials;
  AppUtil::init(std::static_pointer_cast<BaseGame>(shared_from_this()),
                std::make_unique<LoaderManage>(device_.files, dir), scale);
  AppUtil::lang->add(VOUtil::getLangName(path), text);
  AppUtil::version =
      device_.loop ? std::make_unique<VersionUtil>(device_.loop->clock()) : std::make_unique<VersionUtil>();
  start();
  // Read after start() has returned, so a flag set during start-up counts.
  if (StartupCommand::reviewsDue) {
    AppUtil::showConfirm("@ui.reviews", [](const rt::Any&) {
      if (AppUtil::storage) AppUtil::storage->setBool(StartupCommand::HAD_REVIEWS, true);
      if (AppUtil::api) AppUtil::api->goUserReviews();
    });
  }
}
