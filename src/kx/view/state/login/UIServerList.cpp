/*
 * Downloads the server list, puts its entries on the buttons and fetches the file of the one
 * pressed. load starts the download, and listIn keeps the entries and runs setViewComponent again
 * to fill the slots. choose stores the server, closes the panel and hands the file to the
 * callback. A failed or empty list leaves loaded_ false, so the next load tries again.
 */
#include "kx/view/state/login/UIServerList.h"

#include "kx/base/loader/KXFile.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/state/login/ServerFile.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/io/LocalStorage.h"

UIServerList::UIServerList(std::string listAddress, Callback callback, std::string accountName)
    : listAddress_(std::move(listAddress)), callback_(std::move(callback)), accountName_(std::move(accountName)) {
  for (int i = 0; i < SLOTS; ++i) items_.push_back(std::make_shared<UIButton>([this, i](UIButton&) { choose(i); }));
}

void UIServerList::setViewComponent(rt::Any view) {
  KXMediator::setViewComponent(view);
  auto c = container();
  for (int i = 0; i < SLOTS; ++i) {
    items_[i]->setView(c ? c->getChildByName("item" + std::to_string(i + 1)) : nullptr);
    // Three entries fill slots 0 to 2 and hide item4; a fifth entry would have no slot. Before the
    // list is in, all slots stay hidden.
    const bool offered = loaded_ && i < static_cast<int>(entries_.size());
    if (offered) items_[i]->setText(Lang::plain(entries_[i].name));  // the channel's text, shown as it is
    if (items_[i]->content()) items_[i]->content()->setVisible(offered);
  }
}

void UIServerList::load() {
  // loading_ keeps a reopened panel from starting a second download while the first is under way.
  if (loaded_ || loading_) return;
  loading_ = true;
  for (auto& item : items_)
    if (item->content()) item->content()->setVisible(false);
  AppUtil::send(Notis::DATA_LOADING, true);
  std::weak_ptr<bool> alive = alive_;
  auto file = std::make_shared<KXFile>(
      nullptr, listAddress_,
      [this, alive](const std::shared_ptr<KXFile>& f) {
        if (alive.expired()) return;
        loading_ = false;
        AppUtil::send(Notis::DATA_LOADING, false);
        listIn(f->data.toString());
      },
      [this, alive](const std::shared_ptr<KXFile>&) {
        if (alive.expired()) return;
        loading_ = false;
        AppUtil::send(Notis::DATA_LOADING, false);
        failed();
      });
  // Set before start so that the limit, 1 << 20 or 1048576 bytes, applies to this download.
  file->maxBytes = ServerFile::MAX_BYTES;
  file->start();
}

void UIServerList::listIn(const std::string& text) {
  auto entries = ServerVO::parseList(text, accountName_);
  // The panel has no close button of its own: a list that offers nothing (a page that is not
  // the list, say) would hold the sign-in behind it for good. It counts as no list.
  if (entries.empty()) return failed();
  entries_ = std::move(entries);
  loaded_ = true;
  setViewComponent(getViewComponent());
}

void UIServerList::failed() {
  AppUtil::showMsg("@ui.net_error");
  close();
}

void UIServerList::choose(int slot) {
  if (slot >= static_cast<int>(entries_.size())) return;
  // A copy, so the answer can store the right name and id whatever happens to entries_ meanwhile.
  const ServerVO entry = entries_[slot];
  AppUtil::send(Notis::DATA_LOADING, true);
  std::weak_ptr<bool> alive = alive_;
  auto file = std::make_shared<KXFile>(
      nullptr, entry.config,
      [this, alive, entry](const std::shared_ptr<KXFile>& f) {
        if (alive.expired()) return;
        AppUtil::send(Notis::DATA_LOADING, false);
        const std::string text = f->data.toString();
        if (auto s = AppUtil::storage) {
          // Stored before the callback runs, because the sign-in's xmlRhand reads the name and id
          // back under these keys.
          s->setText("server_name", entry.name);
          s->setText("server_id", entry.id);
          s->setText("server_xml", ServerFile::kept(text));
        }
        // Copied first, so the call after closing needs nothing of this panel.
        auto callback = callback_;
        close();
        if (callback) callback(text);
      },
      [alive](const std::shared_ptr<KXFile>&) {
        if (alive.expired()) return;
        AppUtil::send(Notis::DATA_LOADING, false);
        AppUtil::showMsg("@ui.net_error");
      });
  file->maxBytes = ServerFile::MAX_BYTES;
  file->start();
}

void UIServerList::close() {
  auto view = content();
  if (view && view->parent()) view->parent()->removeChild(view.get());
}
