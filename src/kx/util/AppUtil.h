#pragma once
// The holder of shared services, reached by every part of the client without being handed
// them. Everything is static: one client per process.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kx/proxy/type/Config.h"
#include "runtime/core/Value.h"

class Lang;
class VersionUtil;
class ILoaderManager;
class AMFConnect;
class DBUtil;
class API;

class AppUtil {
 public:
  struct Rect {
    double x = 0;
    double y = 0;
    double width = 1024;
    double height = 768;
  };

  static double scale;  // screen height / 768
  static Rect size;     // the screen in landscape: width the longer side
  static std::unique_ptr<ILoaderManager> load;
  static std::unique_ptr<Lang> lang;
  static std::unique_ptr<VersionUtil> version;
  static std::shared_ptr<AMFConnect> AMF;  // the game connection, set at sign-in
  static std::shared_ptr<DBUtil> db;       // the table store, set by the loading state
  static std::shared_ptr<API> api;         // the platform adapter, set by the edition
  static Config config;
  static bool debug;

  // Resolves a text reference and fills its placeholders. Before the language tables exist
  // the text comes back as it is (formatted), never a crash.
  static std::string getLang(std::string_view text, const std::vector<rt::Value>& args = {});
  // The path with its version suffix; unchanged while there is no version table.
  static std::string getVersion(std::string_view path);
  // Log lines are discarded in this edition.
  static void log(std::string_view) {}
};
