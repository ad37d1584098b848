#include "kx/util/AppUtil.h"

#include "kx/base/manage/ILoaderManager.h"
#include "kx/util/Lang.h"
#include "kx/util/VOUtil.h"
#include "kx/util/VersionUtil.h"

double AppUtil::scale = 1;
AppUtil::Rect AppUtil::size;
std::unique_ptr<ILoaderManager> AppUtil::load;
std::unique_ptr<Lang> AppUtil::lang;
std::unique_ptr<VersionUtil> AppUtil::version;
std::shared_ptr<AMFConnect> AppUtil::AMF;
std::shared_ptr<DBUtil> AppUtil::db;
std::shared_ptr<API> AppUtil::api;
Config AppUtil::config;
bool AppUtil::debug = false;

std::string AppUtil::getLang(std::string_view text, const std::vector<rt::Value>& args) {
  if (!lang) return VOUtil::format(text, args);
  return lang->get(text, args);
}

std::string AppUtil::getVersion(std::string_view path) {
  if (!version) return std::string(path);
  return version->get(path);
}
