#include "apk/KXApkVersion.h"

#include <pugixml.hpp>

#include "apk/AppVersion.h"
#include "kx/base/loader/KXFile.h"
#include "kx/util/AppUtil.h"
#include "kx/view/state/login/ServerFile.h"
#include "runtime/core/Log.h"
#include "runtime/kit/Url.h"

void KXApkVersion::checkUP(const std::string& address, OpenUrl openUrl, Quit quit) {
  if (AppUtil::debug) return;
  auto check = std::make_shared<KXApkVersion>();
  // The running download keeps the check alive until it has answered; a dropped one frees both.
  auto file = std::make_shared<KXFile>(
      nullptr, address,
      [check, openUrl = std::move(openUrl), quit = std::move(quit)](const std::shared_ptr<KXFile>& f) {
        listIn(f->data.toString(), openUrl, quit);
      },
      [check](const std::shared_ptr<KXFile>&) {});
  file->maxBytes = ServerFile::MAX_BYTES;
  check->file_ = file;
  file->start();
}

void KXApkVersion::listIn(const std::string& text, const OpenUrl& openUrl, const Quit& quit) {
  pugi::xml_document doc;
  if (!doc.load_string(text.c_str())) return;
  const auto root = doc.document_element();
  if (!AppVersion::checkVesion(root.child("version").text().get())) return;
  const std::string page = root.child("android").text().get();
  AppUtil::showMsg(
      "@ui.new_version",
      [page, openUrl, quit](const rt::Any&) {
        // The list comes from outside: only a web page goes to the browser, never a local file.
        if (rt::Url::parse(page)) {
          if (openUrl) openUrl(page);
        } else if (!page.empty()) {
          rt::logLine("update notice: the download page \"" + page + "\" is no http or https address; not opened");
        }
        if (quit) quit();
      },
      "@ui.new_version_down");
}
