#pragma once
// What a screen, row or panel binds by child name. C++ has no reflection, so each owner
// class lists its bound members and "items" lists once, in a table that binding and the
// path look-up walk. A control's name is written twice in all: where the member is declared
// (and initialised) and in its one bind entry.
//
//   class UIShowTip : public UIBase {
//     std::shared_ptr<UIText> txtContent = std::make_shared<UIText>();
//     std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { okHandler(); });
//     Items<UIButton> itemsLine;
//     void itemsLineHandler(UIButton& button);
//     const BindTable& bindTable() const override;
//   };
//
//   const BindTable& UIShowTip::bindTable() const {
//     static const BindTable table =
//         Binds<UIShowTip>(UIBase::baseTable()).KX_BIND(txtContent).KX_BIND(btnOK).KX_BIND(itemsLine);
//     return table;
//   }
//
// A list's clicks go to the owner's method named after the list + "Handler", when it has one
// that takes the element (buttons are given the button, rows the row); KX_BIND finds it.
// Every entry must find its child in the package (a list at least its first element), or
// binding reports the miss (BindCheck.h); `.optional()` after an entry lets its child be
// absent, for the few controls that some packages lack by design.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class DragPageUtil;
class KXMediator;

// A typed list of view mediators that binding fills with new elements of its type.
class BindList {
 public:
  virtual ~BindList() = default;
  virtual std::shared_ptr<KXMediator> create() const = 0;
  virtual void append(std::shared_ptr<KXMediator> element) = 0;
  virtual std::size_t count() const = 0;
  virtual std::shared_ptr<KXMediator> element(std::size_t index) const = 0;
  virtual void clear() = 0;
};

template <class T>
class Items : public BindList {
 public:
  using element_type = T;

  std::shared_ptr<KXMediator> create() const override { return std::make_shared<T>(); }
  void append(std::shared_ptr<KXMediator> element) override {
    if (auto t = std::dynamic_pointer_cast<T>(element)) items_.push_back(std::move(t));
  }
  std::size_t count() const override { return items_.size(); }
  std::shared_ptr<KXMediator> element(std::size_t index) const override {
    return index < items_.size() ? items_[index] : nullptr;
  }
  void clear() override { items_.clear(); }

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const std::shared_ptr<T>& operator[](std::size_t i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<std::shared_ptr<T>>& vector() const { return items_; }

 private:
  std::vector<std::shared_ptr<T>> items_;
};

struct BindEntry {
  std::string name;  // a member's name, or a list's prefix
  // Members: the member's current value (null when not set or the owner is of another class).
  std::function<std::shared_ptr<KXMediator>(KXMediator& owner)> member;
  // Lists: the list member.
  std::function<BindList*(KXMediator& owner)> list;
  // Lists: the owner's prefix + "Handler", called with the clicked element; may be empty.
  std::function<void(KXMediator& owner, KXMediator& element)> handler;
  // The package may lack this child.
  bool optional = false;
  // Drag lists: the pager, which a path step takes as its first shown row.
  std::function<DragPageUtil*(KXMediator& owner)> drag;
};

class BindTable {
 public:
  BindTable() = default;
  explicit BindTable(const BindTable* base) : base_(base) {}

  // The entry of that name, this class's before its base's.
  const BindEntry* find(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.name == name) return &e;
    return base_ ? base_->find(name) : nullptr;
  }
  // Every entry that find() can reach, this class's first.
  template <class F>
  void forEach(F&& visit) const {
    for (const BindTable* t = this; t; t = t->base_)
      for (const auto& e : t->entries_)
        if (find(e.name) == &e) visit(e);
  }
  void add(BindEntry e) { entries_.push_back(std::move(e)); }
  BindEntry& last() { return entries_.back(); }

 private:
  const BindTable* base_ = nullptr;
  std::vector<BindEntry> entries_;
};

template <class Owner>
class Binds {
 public:
  explicit Binds(const BindTable& base) : table_(&base) {}
  Binds() = default;

  // Written through KX_BIND: `access` gives the owner's member of that name, `handle` calls
  // the owner's name + "Handler" with a list element and tells by its type whether there is one.
  template <class Access, class Handle>
  Binds& bind(std::string name, Access access, Handle handle) {
    using Member = std::remove_cvref_t<std::invoke_result_t<Access, Owner&>>;
    if constexpr (std::is_base_of_v<BindList, Member>) {
      using E = typename Member::element_type;  // Items<E>
      BindEntry entry;
      entry.name = std::move(name);
      entry.list = [access](KXMediator& owner) -> BindList* {
        auto* o = dynamic_cast<Owner*>(&owner);
        return o ? &access(*o) : nullptr;
      };
      using Has = decltype(handle(std::declval<Owner&>(), static_cast<E*>(nullptr)));
      if constexpr (Has::value) {
        entry.handler = [handle](KXMediator& owner, KXMediator& element) {
          auto* o = dynamic_cast<Owner*>(&owner);
          auto* e = dynamic_cast<E*>(&element);
          if (o && e) handle(*o, e);
        };
      }
      table_.add(std::move(entry));
    } else {
      using M = typename Member::element_type;  // std::shared_ptr<M>
      static_assert(std::is_base_of_v<KXMediator, M>, "a bound member is a view mediator");
      BindEntry entry;
      entry.name = std::move(name);
      entry.member = [access](KXMediator& owner) -> std::shared_ptr<KXMediator> {
        auto* o = dynamic_cast<Owner*>(&owner);
        return o ? std::shared_ptr<KXMediator>(access(*o)) : nullptr;
      };
      table_.add(std::move(entry));
    }
    return *this;
  }

  // The last entry's child may be missing from the package.
  Binds& optional() {
    table_.last().optional = true;
    return *this;
  }

  // A drag list held by the owner (a unique or shared pointer to a DragPageUtil); binding
  // passes it by, paths reach its first shown row.
  template <class P>
  Binds& drag(std::string name, P Owner::*pager) {
    BindEntry entry;
    entry.name = std::move(name);
    entry.drag = [pager](KXMediator& owner) -> DragPageUtil* {
      auto* o = dynamic_cast<Owner*>(&owner);
      return o ? (o->*pager).get() : nullptr;
    };
    table_.add(std::move(entry));
    return *this;
  }

  operator BindTable() && { return std::move(table_); }
  operator BindTable() & { return table_; }

 private:
  BindTable table_;
};

// One bind entry: the member `m` of the owner, bound to the child of the same name; for a
// list, clicks go to `m` + "Handler" when the owner has it.
#define KX_BIND(m)                                                \
  bind(                                                           \
      #m, [](auto& owner) -> auto& { return owner.m; },           \
      [](auto& owner, auto* element) {                            \
        if constexpr (requires { owner.m##Handler(*element); }) { \
          if (element) owner.m##Handler(*element);                \
          return std::true_type{};                                \
        } else {                                                  \
          return std::false_type{};                               \
        }                                                         \
      })
