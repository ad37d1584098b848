#pragma once
// The holder of shared services, reached by every part of the client without being handed
// them. Everything is static: one client per process.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kx/proxy/type/Config.h"
#include "kx/util/DialogRecord.h"
#include "runtime/core/Any.h"
#include "runtime/core/Value.h"
#include "runtime/display/Geometry.h"
#include "runtime/kit/ServerClock.h"

class KXFacade;
class Lang;
class VersionUtil;
class ILoaderManager;
class AMFConnect;
class DBUtil;
class API;
namespace rt {
class LocalStorage;
class CredentialStore;
}  // namespace rt

class AppUtil {
 public:
  static std::unique_ptr<KXFacade> facade;  // read only; made by init
  static double scale;                      // screen height / 768
  static rt::Rect size;                     // the screen in landscape: width the longer side; 1024x768 until measured
  static std::unique_ptr<ILoaderManager> load;
  static std::unique_ptr<Lang> lang;
  static std::unique_ptr<VersionUtil> version;
  static std::shared_ptr<AMFConnect> AMF;  // the game connection, set at sign-in
  static std::shared_ptr<DBUtil> db;       // the table store, set by the loading state
  static std::shared_ptr<API> api;         // the platform adapter, set by the edition
  static Config config;
  static bool debug;
  static std::shared_ptr<rt::LocalStorage> storage;         // the device's local key-value storage
  static std::shared_ptr<rt::CredentialStore> credentials;  // protected storage for secrets
  static rt::ServerClock severTime;                         // set from every game reply

  // The first call stores the loader and the scale, makes the facade, starts it with the
  // root view (the whole start-up runs inside) and then makes the empty language tables.
  // Later calls do nothing.
  static void init(rt::Any root, std::unique_ptr<ILoaderManager> loader, double scale = 1);
  // Drops every shared service, so a process can start the client again (tests, hosts).
  static void reset();

  static void send(const std::string& name, rt::Any body = {}, std::string type = {});
  // The shared dialog: a confirm with two buttons, or a message with one close button.
  static void showConfirm(std::string content, DialogRecord::Handler rhand = {}, DialogRecord::Handler rhand2 = {},
                          std::string btn1 = "@ui.tip_confirm", std::string btn2 = "@ui.tip_close");
  static void showMsg(std::string content, DialogRecord::Handler rhand = {}, std::string btn3 = "@ui.tip_close3");
  // Resolves a text reference and fills its placeholders. Before the language tables exist
  // the text comes back as it is (formatted), never a crash.
  static std::string getLang(std::string_view text, const std::vector<rt::Value>& args = {});
  // The path with its version suffix; unchanged while there is no version table.
  static std::string getVersion(std::string_view path);
  // Log lines are discarded in this edition, unless a sink is set (tests and tools read them).
  static void log(std::string_view text) {
    if (logSink) logSink(text);
  }
  static std::function<void(std::string_view)> logSink;
};
