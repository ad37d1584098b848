// Binding by child names: the rule that joins a screen's code to the art of its package.
#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <set>

#include "kx/base/ui/BindCheck.h"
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

std::string className(const KXMediator& owner) {
  const char* mangled = typeid(owner).name();
  int status = 0;
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::unique_ptr<char, decltype(&std::free)> owned(plain, &std::free);
  return status == 0 && plain ? std::string(plain) : std::string(mangled);
}

// The class, and the NAME of an owner that has one of its own (screens; rows and panels
// carry generated names).
std::string ownerText(const KXMediator& owner) {
  std::string out = className(owner);
  const std::string& name = owner.getMediatorName();
  if (name != out && !name.starts_with("KXMediator_")) out += " " + name;
  return out;
}

// Every entry the owner's table expects and this pass did not bind.
void checkBound(KXMediator& owner, const BindTable& table, const std::set<std::string, std::less<>>& bound,
                const std::string& fileName) {
  std::vector<std::string> missing;
  table.forEach([&](const BindEntry& e) {
    if (e.optional || bound.contains(e.name)) return;
    // A member left unset or a list the owner lacks is not asked for.
    const bool expected = e.member ? e.member(owner) != nullptr : (e.list && e.list(owner));
    if (expected) missing.push_back(e.name);
  });
  for (const auto& name : missing) BindCheck::report({ownerText(owner), fileName, name});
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
  std::set<std::string, std::less<>> bound;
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
        bound.insert(name);
        continue;
      }
    }
    if (name.starts_with("items")) {
      std::string prefix = withoutDigits(name);
      if (!listsDone.insert(prefix).second) continue;
      const BindEntry* le = table.find(prefix);
      BindList* items = le && le->list ? le->list(owner) : nullptr;
      if (items) {
        const std::size_t before = items->count();
        bindList(*container, owner, *le, *items, list, fileName);
        if (items->count() > before) bound.insert(prefix);
      }
      continue;
    }
    if (name.starts_with("lab")) {
      if (auto field = std::dynamic_pointer_cast<rt::TextField>(child)) {
        field->setSelectable(false);
        UIText::setTextFieldText(field, "@" + fileName + "." + name);
      }
      continue;
    }
    AppUtil::log("UI自动绑定时：" + className(owner) + "未发现属性：" + name);
  }
  checkBound(owner, table, bound, fileName);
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
