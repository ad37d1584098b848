/*
 * Settles one account-service call: it lowers the loading cover on either outcome before a handler
 * runs, so a handler can raise it again for a follow-up call, and then marks the call as done or
 * failed.
 */
#include "kx/view/state/login/KXAMFOper.h"

#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"

KXAMFOper::KXAMFOper(const AMFConnect& connection, std::string method, std::vector<rt::Value> args, Handler rhand,
                     Handler fhand)
    : AMFCall(connection, std::move(method), std::move(args), std::move(rhand), std::move(fhand)) {}

void KXAMFOper::sending() { AppUtil::send(Notis::DATA_LOADING, true); }

void KXAMFOper::reply(const rt::Value& r) {
  AppUtil::send(Notis::DATA_LOADING, false);
  rt::Value errNo = r.isMap() ? r.get("errno") : rt::Value();
  // Tested for none first, so an envelope without errno is refused whatever a none value converts
  // to.
  if (!errNo.isNone() && errNo.toNumber() == 0) {
    if (rhand_) rhand_(r.get("data"));
    done();
    return;
  }
  if (fhand_) fhand_(r.isMap() ? r.get("errmsg") : rt::Value(std::string()));
  fail();
}

void KXAMFOper::fault(const rt::Value& f) {
  AppUtil::send(Notis::DATA_LOADING, false);
  // The remoting client's detail of the fault.
  rt::Value detail = f.isMap() ? f.get("description") : f;
  if (detail.isNone() && f.isMap()) detail = f.get("faultString");
  if (fhand_) fhand_(detail.isNone() ? rt::Value(std::string()) : detail);
  fail();
}
