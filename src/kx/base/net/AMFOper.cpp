#include "kx/base/net/AMFOper.h"

#include <cmath>

#include "kx/base/KXFacade.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"

namespace {

// A result the caller would not want on its own: the whole reply goes instead.
bool emptyData(const rt::Value& v) { return !v.toBool(); }

// By numeric value, so that "0" succeeds and a fraction or a garbled number is no success.
bool succeeded(const rt::Value& errNo) { return errNo.isNone() || errNo.toNumber() == 0; }

}  // namespace

AMFOper::AMFOper(const AMFConnect& connection, std::string method, std::vector<rt::Value> args, Handler rhand,
                 Handler fhand, bool cover)
    : AMFCall(connection, std::move(method), std::move(args), std::move(rhand), std::move(fhand)), cover_(cover) {}

std::string AMFOper::message(const std::string& method, const rt::Value& errNo, const std::string& errMsg, bool debug) {
  if (errMsg.empty()) return {};
  std::string text = errMsg;
  if (debug) text = method + "\nerror:" + errNo.toString() + "\nmsg:" + errMsg;
  std::size_t php = text.rfind("PHP:");
  if (php != std::string::npos) text = text.substr(php + 4);
  return text;
}

void AMFOper::showMessage(const rt::Value& errNo, const rt::Value& errMsg) const {
  std::string text = message(method(), errNo, errMsg.isNone() ? std::string() : errMsg.toString(), AppUtil::debug);
  if (!text.empty()) AppUtil::send(Notis::UI_SHOW_MSG, text);
}

void AMFOper::reply(const rt::Value& r) {
  data = r;
  // An update block that would add more records than any call makes is no reply the client can
  // use: it fails as an undecodable one does, before anything of it is shown or merged.
  if (succeeded(r.get("errno"))) {
    rt::Value cmd = r.get("cmd");
    if (cmd.toBool() && !UpdateUserCommand::admits(AppUtil::facade.get(), cmd)) {
      lost();
      return;
    }
  }
  AppUtil::send(Notis::DATA_LOADING, false);
  if (r.isString()) {
    if (rhand_) rhand_(r);
    done();
    return;
  }
  rt::Value errNo = r.get("errno");
  if (!succeeded(errNo)) {
    if (errNo.toNumber() == 3) AppUtil::send(Notis::LOGIN_AGIN);
    showMessage(errNo, r.get("errmsg"));
    if (fhand_) fhand_(r.get("data"));
    fail();
    return;
  }
  rt::Value cmd = r.get("cmd");
  if (cmd.toBool()) AppUtil::send(Notis::AMF_CMD_UPDATE, cmd);
  double time = r.get("time").toNumber();
  if (!std::isnan(time) && time != 0) AppUtil::severTime.setMs(time * 1000);
  rt::Value result = r.get("data");
  if (rhand_) rhand_(emptyData(result) ? r : result);
  done();
}

void AMFOper::fault(const rt::Value& f) {
  data = f;
  AppUtil::send(Notis::DATA_LOADING, false);
  showMessage(f.get("errno"), f.get("errmsg"));
  if (fhand_) fhand_(f.get("data"));
  fail();
}
