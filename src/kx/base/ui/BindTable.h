#pragma once
// What a screen, row or panel binds by child name. C++ has no reflection, so each owner
// class lists its bound members and "items" lists once, in a table that binding and the
// path look-up walk:
//
//   const BindTable& bindTable() const override {
//     static const BindTable t = Binds<UIShowTip>(UIBase::baseTable())
//                                    .member("txtContent", &UIShowTip::txtContent)
//                                    .member("btnOK", &UIShowTip::btnOK)
//                                    .list("itemsLine", &UIShowTip::itemsLine, &UIShowTip::itemsLineHandler);
//     return t;
//   }
//
// A list's handler is the owner's prefix + "Handler" method: buttons call it with the button,
// rows with the row.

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
  void add(BindEntry e) { entries_.push_back(std::move(e)); }

 private:
  const BindTable* base_ = nullptr;
  std::vector<BindEntry> entries_;
};

template <class Owner>
class Binds {
 public:
  explicit Binds(const BindTable& base) : table_(&base) {}
  Binds() = default;

  template <class M>
  Binds& member(std::string name, std::shared_ptr<M> Owner::*m) {
    static_assert(std::is_base_of_v<KXMediator, M>, "a bound member is a view mediator");
    table_.add({std::move(name),
                [m](KXMediator& owner) -> std::shared_ptr<KXMediator> {
                  auto* o = dynamic_cast<Owner*>(&owner);
                  return o ? std::shared_ptr<KXMediator>(o->*m) : nullptr;
                },
                {},
                {}});
    return *this;
  }

  template <class E>
  Binds& list(std::string prefix, Items<E> Owner::*l) {
    table_.add({std::move(prefix), {}, listAccess(l), {}});
    return *this;
  }

  template <class E, class Arg>
  Binds& list(std::string prefix, Items<E> Owner::*l, void (Owner::*handler)(Arg&)) {
    table_.add({std::move(prefix), {}, listAccess(l), [handler](KXMediator& owner, KXMediator& element) {
                  auto* o = dynamic_cast<Owner*>(&owner);
                  auto* a = dynamic_cast<Arg*>(&element);
                  if (o && a) (o->*handler)(*a);
                }});
    return *this;
  }

  // A drag list held by the owner (a unique or shared pointer to a DragPageUtil); binding
  // passes it by, paths reach its first shown row.
  template <class P>
  Binds& drag(std::string name, P Owner::*pager) {
    table_.add({std::move(name), {}, {}, {}, [pager](KXMediator& owner) -> DragPageUtil* {
                  auto* o = dynamic_cast<Owner*>(&owner);
                  return o ? (o->*pager).get() : nullptr;
                }});
    return *this;
  }

  operator BindTable() && { return std::move(table_); }
  operator BindTable() & { return table_; }

 private:
  template <class E>
  static std::function<BindList*(KXMediator&)> listAccess(Items<E> Owner::*l) {
    return [l](KXMediator& owner) -> BindList* {
      auto* o = dynamic_cast<Owner*>(&owner);
      return o ? &(o->*l) : nullptr;
    };
  }

  BindTable table_;
};
