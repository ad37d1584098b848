/*
 * Defines the client's shared static services and the calls that forward to them. Text, version
 * and message calls first test their service, so they also work before start-up and after a reset.
 */
#include "kx/util/AppUtil.h"

#include "kx/base/KXFacade.h"
#include "kx/base/manage/ILoaderManager.h"
#include "kx/util/Lang.h"
#include "kx/util/VOUtil.h"
#include "kx/util/VersionUtil.h"
#include "runtime/io/CredentialStore.h"

std::unique_ptr<KXFacade> AppUtil::facade;
double AppUtil::scale = 1;
rt::Rect AppUtil::size{0, 0, 1024, 768};
std::unique_ptr<ILoaderManager> AppUtil::load;
std::unique_ptr<Lang> AppUtil::lang;
std::unique_ptr<VersionUtil> AppUtil::version;
std::shared_ptr<AMFConnect> AppUtil::AMF;
std::shared_ptr<DBUtil> AppUtil::db;
std::shared_ptr<API> AppUtil::api;
Config AppUtil::config;
bool AppUtil::debug = false;
std::shared_ptr<rt::LocalStorage> AppUtil::storage;
std::shared_ptr<rt::CredentialStore> AppUtil::credentials;
rt::ServerClock AppUtil::severTime;
std::function<void(std::string_view)> AppUtil::logSink;

std::string AppUtil::getLang(std::string_view text, const std::vector<rt::Value>& args) {
  if (!lang) return VOUtil::format(text, args);
  return lang->get(text, args);
}

std::string AppUtil::getVersion(std::string_view path) {
  if (!version) return std::string(path);
  return version->get(path);
}

// The pointer is already null while the facade is being destroyed, so a send() made then is
// dropped, whereas getLang() still finds its tables. logSink is kept.
void AppUtil::reset() {
  // The facade first: its mediators may still reach the other services while they go.
  facade.reset();
  load.reset();
  lang.reset();
  version.reset();
  // Shared services lose only this reference; they live on while another owner holds them.
  AMF.reset();
  db.reset();
  api.reset();
  storage.reset();
  credentials.reset();
  config = Config{};
  debug = false;
  scale = 1;
  severTime = rt::ServerClock();
  size = rt::Rect{0, 0, 1024, 768};
}

void AppUtil::send(const std::string& name, rt::Any body, std::string type) {
  if (facade) facade->sendNotification(name, std::move(body), std::move(type));
}
