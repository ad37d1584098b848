#pragma once
// Base of list rows and panels: setting the base name of the language file its children take
// their texts from binds its own named children.

#include <functional>
#include <string>
#include <vector>

#include "kx/base/ui/KXMediator.h"
#include "kx/util/VOUtil.h"

class UIBaseControl : public KXMediator {
 public:
  using Handler = std::function<void(UIBaseControl&)>;
  using KXMediator::KXMediator;

  Handler rhand;  // called with the row when its view is clicked

  const std::string& fileName() const { return fileName_; }
  void setFileName(std::string name);

  // Releases the current bound list, binds the view's named children, listens for clicks on
  // the view and shows the empty state. Rows that override it call this first.
  virtual void builder();

  std::string getLang(std::string_view key, const std::vector<rt::Value>& args = {}) const;
  void onRemove() override;

  const VOUtil::BoundList& buildingList() const { return buildingList_; }

 protected:
  virtual void mouseClickHandler(rt::Event& event);

 private:
  std::string fileName_;
  VOUtil::BoundList buildingList_;
};
