// Binding by child names: the rule that joins a screen's code to the art of its package.
#include <cctype>
#include <set>

#include "kx/base/ui/BindTable.h"
#include "kx/base/ui/KXMediator.h"
#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UITab.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VOUtil.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/mvc/Facade.h"

namespace {

// Registers the owner at its first bound element, unless it is registered already. A name
// held by another mediator leaves that one in place (the facade keeps the first).
void ensureRegistered(KXMediator& owner) {
  if (owner.registered()) return;
  rt::Facade* f = KXMediator::framework();
  if (auto self = owner.weak_from_this().lock(); f && self) f->registerMediator(self);
}

std::string withoutDigits(std::string_view name) {
  std::string out;
  for (char c : name)
    if (!std::isdigit(static_cast<unsigned char>(c))) out += c;
  return out;
}

void bindList(const rt::DisplayObjectContainer& root, KXMediator& owner, const BindEntry& entry, BindList& items,
              VOUtil::BoundList& bound, const std::string& fileName) {
  for (int n = 1;; ++n) {
    rt::DisplayObjectPtr child = root.getChildByName(entry.name + std::to_string(n));
    if (!child) break;
    std::shared_ptr<KXMediator> element = items.create();
    element->setView(child);
    items.append(element);
    ensureRegistered(owner);
    bound.push_back(element);
    auto handler = entry.handler;
    std::weak_ptr<KXMediator> weakOwner = owner.weak_from_this();
    auto call = [handler, weakOwner](KXMediator& e) {
      if (auto o = weakOwner.lock()) handler(*o, e);
    };
    if (auto button = std::dynamic_pointer_cast<UIButton>(element)) {
      if (handler) button->rhand = [call](UIButton& b) { call(b); };
      if (auto tab = std::dynamic_pointer_cast<UITab>(element)) tab->setList(&items);
    } else if (auto row = std::dynamic_pointer_cast<UIBaseControl>(element)) {
      row->setFileName(fileName);
      if (handler) row->rhand = [call](UIBaseControl& r) { call(r); };
    }
  }
}

}  // namespace

void VOUtil::builder(const std::shared_ptr<rt::DisplayObject>& root, KXMediator& owner, BoundList& list,
                     const std::string& fileName) {
  auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(root);
  if (!container) return;
  const BindTable& table = owner.bindTable();
  std::set<std::string, std::less<>> listsDone;
  // A copy: binding a panel or row may change what its own view holds, never the root's list.
  const std::vector<rt::DisplayObjectPtr> children = container->children();
  for (const auto& child : children) {
    const std::string& name = child->name();
    if (name.empty()) continue;
    const BindEntry* entry = table.find(name);
    if (entry && entry->member) {
      if (auto member = entry->member(owner)) {
        member->setView(child);
        ensureRegistered(owner);
        list.push_back(member);
        continue;
      }
    }
    if (name.starts_with("items")) {
      std::string prefix = withoutDigits(name);
      if (!listsDone.insert(prefix).second) continue;
      const BindEntry* le = table.find(prefix);
      BindList* items = le && le->list ? le->list(owner) : nullptr;
      if (items) bindList(*container, owner, *le, *items, list, fileName);
      continue;
    }
    if (name.starts_with("lab")) {
      if (auto field = std::dynamic_pointer_cast<rt::TextField>(child)) {
        field->setSelectable(false);
        UIText::setTextFieldText(field, "@" + fileName + "." + name);
      }
      continue;
    }
    AppUtil::log("UI自动绑定时：" + std::string(typeid(owner).name()) + "未发现属性：" + name);
  }
}

void VOUtil::destory(BoundList& list) {
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    const auto& m = *it;
    if (m && m->registered()) m->facade()->removeMediator(m->getMediatorName());
  }
}

std::function<std::shared_ptr<KXMediator>()> VOUtil::getVectorClass(const BindList& list) {
  return [&list] { return list.create(); };
}
