#include "kx/view/state/login/KXAMFOper.h"

#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"

void KXAMFOper::Connection::failed() {
  ++generation;
  AppUtil::send(Notis::DATA_LOADING, false);
  AppUtil::send(Notis::EXIT_LOGIN);
  AppUtil::showMsg("@ui.net_error");
}

KXAMFOper::KXAMFOper(std::weak_ptr<Connection> connection, std::string method, std::vector<rt::Value> args,
                     Handler rhand, Handler fhand)
    : connection_(std::move(connection)),
      method_(std::move(method)),
      args_(std::move(args)),
      rhand_(std::move(rhand)),
      fhand_(std::move(fhand)) {
  if (auto c = connection_.lock()) generation_ = c->generation;
}

void KXAMFOper::start() {
  auto c = connection_.lock();
  if (!c || c->generation != generation_) {
    fail();  // waiting when its connection was lost: dropped without callbacks
    return;
  }
  AppUtil::send(Notis::DATA_LOADING, true);
  std::weak_ptr<KXAMFOper> self = weak_from_this();
  AMFTransport::Handlers h;
  h.onResult = [self](const rt::Value& r) {
    if (auto op = self.lock()) op->reply(r);
  };
  h.onStatus = [self](const rt::Value& f) {
    if (auto op = self.lock()) op->fault(f);
  };
  h.onError = [self](AMFTransport::ErrorKind, const std::string&) {
    if (auto op = self.lock()) op->lost();
  };
  c->transport->call(method_, args_, std::move(h));
}

void KXAMFOper::reply(const rt::Value& r) {
  if (finished()) return;
  auto keep = shared_from_this();
  AppUtil::send(Notis::DATA_LOADING, false);
  if (r.isMap() && !r.get("errno").isNone() && r.get("errno").toInt() == 0) {
    if (rhand_) rhand_(r.get("data"));
    done();
    return;
  }
  if (fhand_) fhand_(r.isMap() ? r.get("errmsg") : rt::Value(std::string()));
  fail();
}

void KXAMFOper::fault(const rt::Value& f) {
  if (finished()) return;
  auto keep = shared_from_this();
  AppUtil::send(Notis::DATA_LOADING, false);
  // The remoting client's detail of the fault.
  rt::Value detail = f.isMap() ? f.get("description") : f;
  if (detail.isNone() && f.isMap()) detail = f.get("faultString");
  if (fhand_) fhand_(detail.isNone() ? rt::Value(std::string()) : detail);
  fail();
}

void KXAMFOper::lost() {
  if (finished()) return;
  auto keep = shared_from_this();
  auto c = connection_.lock();
  if (c) c->failed();
  fail();
}
