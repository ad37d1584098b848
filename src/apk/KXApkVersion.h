#pragma once
// One update check: downloads the channel's server-list file and, when it announces a newer
// client, shows the notice whose one button opens the download page and quits.

#include <functional>
#include <memory>
#include <string>

class KXFile;

class KXApkVersion : public std::enable_shared_from_this<KXApkVersion> {
 public:
  using OpenUrl = std::function<void(const std::string&)>;
  using Quit = std::function<void()>;

  // Does nothing in a development run (AppUtil::debug); a failed download ends silently.
  static void checkUP(const std::string& address, OpenUrl openUrl, Quit quit);

  // The notice for a downloaded server-list text, when it announces a newer version.
  static void listIn(const std::string& text, const OpenUrl& openUrl, const Quit& quit);

 private:
  std::weak_ptr<KXFile> file_;
};
