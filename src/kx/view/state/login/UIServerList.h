#pragma once
// The server list panel: downloads the channel's list once, offers its first four entries
// on the slots item1 to item4, and downloads the chosen server's file.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/KXMediator.h"
#include "kx/base/ui/UIButton.h"
#include "kx/view/state/login/ServerVO.h"

class UIServerList : public KXMediator {
 public:
  using Callback = std::function<void(const std::string& serverFile)>;
  static constexpr int SLOTS = 4;

  UIServerList(std::string listAddress, Callback callback, std::string accountName);

  void setViewComponent(rt::Any view) override;
  // Shows the list; downloads it only when this panel holds none yet.
  void load();
  void close();

  const std::vector<ServerVO>& entries() const { return entries_; }

 private:
  void listIn(const std::string& text);
  void failed();  // the network message; the panel closes without a list
  void choose(int slot);

  std::string listAddress_;
  Callback callback_;
  std::string accountName_;
  std::vector<ServerVO> entries_;
  bool loaded_ = false;
  bool loading_ = false;
  std::vector<std::shared_ptr<UIButton>> items_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
