#pragma once
// The application object: the root view of the game, holding the resource prefix. The host
// creates the edition's object, puts it on the stage and calls init(), which reads the common
// texts and then starts everything else in one go.

#include <functional>
#include <memory>
#include <string>

#include "runtime/core/EventLoop.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/CredentialStore.h"
#include "runtime/io/FileReader.h"
#include "runtime/io/LocalStorage.h"

class BaseGame : public rt::Sprite {
 public:
  // What the device gives the game.
  struct Device {
    rt::EventLoop* loop = nullptr;
    std::shared_ptr<rt::FileReader> files;  // rooted at the folder that holds the prefix
    std::shared_ptr<rt::LocalStorage> storage;
    std::shared_ptr<rt::CredentialStore> credentials;  // the remembered password
    int screenWidth = 1024;                            // the full screen, in either orientation
    int screenHeight = 768;
    std::function<void(const std::string& url)> openUrl;  // in the device's browser
    std::function<void()> quit;                           // ends the application
    // The packaged common texts cannot be read: the installation is broken.
    std::function<void(const std::string& why)> fail;
  };

  static constexpr const char* COMMON_TEXTS = "res/lang/cn/ui.txt";

  explicit BaseGame(Device device, std::string prefix = "data/");

  const std::string dir;  // the resource prefix

  // The display base's initialisation step.
  void init();
  // The edition's own start, once the shared services are up.
  virtual void start() {}

 protected:
  const Device& device() const { return device_; }

 private:
  void commonTextsIn(const std::string& path, const std::string& text);

  Device device_;
};
