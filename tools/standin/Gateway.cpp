/*
 * Turns a posted packet into a reply packet with one answer per message, in the same order. Each
 * message gets its own Call and is looked up in the handler table; a refusal thrown as CallError
 * ends that message only. Handlers reach the player through Call::player, which settles ended
 * processes before they read any records. Changes collect in the call's two update blocks, which
 * are merged into the reply on success. The login handlers open a session, which travels back in
 * the answer for the cookie.
 */
#include "standin/Gateway.h"

#include "runtime/amf/Amf3.h"
#include "runtime/amf/Remoting.h"
#include "standin/CityCalls.h"
#include "standin/FilmCalls.h"
#include "standin/GoodsCalls.h"
#include "standin/MarketCalls.h"
#include "standin/OfficeCalls.h"
#include "standin/PlayerCalls.h"
#include "standin/PubCalls.h"
#include "standin/QuestCalls.h"
#include "standin/ResultCalls.h"
#include "standin/SearchCalls.h"
#include "standin/StarCalls.h"
#include "standin/StateFile.h"
#include "standin/Updates.h"
#include "standin/WorkCalls.h"

namespace standin {

Player& Call::player() {
  Player* p = world.bySession(session);
  if (!p) throw CallError{3, "登录已失效，请重新登录"};
  // Handlers and their helpers may call this repeatedly; only the first call settles, so records
  // do not shift midway through a handler.
  if (!settled) {
    settled = true;
    world.settle(*p, settledCmd);
  }
  return *p;
}

namespace {

rt::Value envelope(Envelope kind, World& world, int errNo, const std::string& errMsg, const rt::Value& data,
                   const rt::Value& cmd) {
  rt::Value e = rt::Value::object();
  e.set("errno", errNo);
  e.set("errmsg", errMsg);
  // Undefined data leaves the key out, whereas null is written as a null, as refusals do.
  if (!data.isUndefined()) e.set("data", data);
  if (kind == Envelope::Game) {
    if (!cmd.isUndefined() && errNo == 0) e.set("cmd", cmd);
    e.set("time", world.now());
  }
  return e;
}

// The argument positions that carry a password or a session, which the log never shows.
bool secretArg(const std::string& method, std::size_t i) {
  // Everything else is logged in full, so a new method that takes a password or session needs a
  // case here.
  return i == 1 && (method == "Nemi_member.login" || method == "Nemi_member.register" ||
                    method == "Vr_platform.kx_login" || method == "Vr_player.login_by_session");
}

nlohmann::json loggedArgs(const std::string& method, const std::vector<rt::Value>& args) {
  nlohmann::json out = nlohmann::json::array();
  for (std::size_t i = 0; i < args.size(); ++i)
    out.push_back(secretArg(method, i) ? nlohmann::json("***") : valueToJson(args[i]));
  return out;
}

}  // namespace

// Gives an empty string for a packet that does not decode or holds no messages. The target is
// copied before the bodies are released.
std::string firstMethod(const std::string& request) {
  rt::AmfResult<rt::Packet> p = rt::readPacket(request);
  if (!p || p->messages.empty()) return {};
  std::string target = p->messages[0].target;
  for (auto& m : p->messages) rt::releaseGraph(m.body);
  return target;
}

GatewayAnswer runGateway(World& world, const HandlerTable& handlers, Envelope kind, const std::string& request,
                         const std::string& session, const CallError* forced, const std::string& injected) {
  GatewayAnswer answer;
  rt::DecodeOptions options;
  // The arguments are turned into JSON for the log, and JSON cannot express a cycle.
  options.allowCycles = false;
  rt::AmfResult<rt::Packet> in = rt::readPacket(request, options);
  if (!in) return answer;
  world.ensureCommon();
  rt::Packet out;
  for (rt::PacketMessage& m : in->messages) {
    Call call{world, m.target, {}, session, {}, {}};
    // A body that is not an array leaves args empty, and each arg(i) then reads as undefined.
    if (const rt::Array* a = m.body.asArray()) call.args = a->dense;
    LoggedCall logged{kind == Envelope::Game ? "game" : "account", m.target, loggedArgs(m.target, call.args), "ok",
                      world.now()};
    rt::PacketMessage reply;
    reply.length = rt::kUnknownLength;
    reply.form = rt::BodyForm::Amf3;
    // The client's response name routes the answer to its call. Refusals also come back as
    // onResult, with a nonzero errno inside; only an unknown method uses onStatus.
    reply.target = m.response + "/onResult";
    auto it = handlers.find(m.target);
    // Tested before the lookup, so no handler runs and even an unknown method gets the forced
    // refusal.
    if (forced) {
      reply.body = envelope(kind, world, forced->errNo, forced->errMsg, rt::Value::null(), {});
      logged.outcome = "forced errno " + std::to_string(forced->errNo);
    } else if (it == handlers.end()) {
      // Like a real gateway: an unknown method is a fault, not an envelope.
      rt::Value fault = rt::Value::object();
      fault.set("faultCode", "AMFPHP_INEXISTANT_METHOD");
      fault.set("faultString", "The method " + m.target + " does not exist");
      reply.target = m.response + "/onStatus";
      reply.body = fault;
      logged.outcome = "fault: no such method";
    } else {
      // Created before the handler runs and settled on both paths: into the reply's block on
      // success, into the pushed block on a refusal.
      ResultWatch ends(world, session);
      try {
        rt::Value data = it->second(call);
        ends.settle(call.cmd);
        rt::Value cmd;
        // Settling happened before the handler's own changes, so its block is merged first and the
        // handler's after it.
        mergeUpdate(cmd, call.settledCmd);
        mergeUpdate(cmd, call.cmd);
        // Account envelopes have no cmd, so taking the pushed update there would lose it.
        if (kind == Envelope::Game) mergeUpdate(cmd, world.takePushedUpdate());
        reply.body = envelope(kind, world, 0, "", data, cmd);
        if (!call.newSession.empty()) answer.newSession = call.newSession;
      } catch (const CallError& e) {
        // The handler's own cmd is not sent on a refusal, so handlers must throw before they
        // change records. Exceptions other than CallError are not caught here and leave
        // runGateway.
        reply.body = envelope(kind, world, e.errNo, e.errMsg, rt::Value::null(), {});
        // A refusal carries no update block: what settling changed goes with the next reply.
        ends.settle(call.settledCmd);
        world.pushUpdate(call.settledCmd);
        logged.outcome = "errno " + std::to_string(e.errNo) + ": " + e.errMsg;
      }
    }
    if (!injected.empty()) logged.outcome += " (answered " + injected + ")";
    world.logCall(std::move(logged));
    out.messages.push_back(std::move(reply));
  }
  answer.body = rt::writePacket(out);
  return answer;
}

HandlerTable accountHandlers() {
  HandlerTable t;
  auto reply = [](const Account& a) {
    rt::Value d = rt::Value::object();
    d.set("account", a.id);
    d.set("session", a.session);
    return d;
  };
  t["Nemi_member.login"] = [reply](Call& c) {
    const Account* a = c.world.accounts.signIn(c.arg(0).toString(), c.arg(1).toString());
    if (!a) throw CallError{1, "账号或密码错误"};
    return reply(*a);
  };
  t["Nemi_member.register"] = [reply](Call& c) {
    std::string name = c.arg(0).toString(), pass = c.arg(1).toString();
    if (name.empty() || pass.empty()) throw CallError{2, "账号和密码不能为空"};
    // size() counts bytes: in UTF-8, twelve Chinese characters already fill the 36.
    if (name.size() > 36 || pass.size() > 36) throw CallError{2, "账号或密码太长"};
    if (!c.world.accounts.create(name, pass)) throw CallError{1, "该账号已被注册"};
    // Registering also signs the account in, so the client gets its session without a second call.
    return reply(*c.world.accounts.signIn(name, pass));
  };
  return t;
}

HandlerTable gameHandlers() {
  HandlerTable t;
  t["Vr_platform.kx_login"] = [](Call& c) {
    const Account* a = c.world.accounts.byId(c.arg(0).toString());
    // The empty check matters: without it, an account with no session would match an empty
    // argument.
    if (!a || a->session.empty() || a->session != c.arg(1).toString()) throw CallError{2, "账号验证失败"};
    Player& p = c.world.playerFor(a->id, c.arg(2).toString());
    c.newSession = c.world.openSession(p);
    // Lets player() find the new session within this call. Later messages of the same packet still
    // start from the request's session.
    c.session = c.newSession;
    rt::Value d = rt::Value::object();
    d.set("player_id", p.playerId);
    return d;
  };
  t["Vr_player.login_by_session"] = [](Call& c) {
    Player* p = c.world.playerById(c.arg(0).toInt());
    if (!p || p->loginSession.empty() || p->loginSession != c.arg(1).toString()) throw CallError{2, "会话无效"};
    c.newSession = c.world.openSession(*p);
    c.session = c.newSession;
    return rt::Value(true);
  };
  // Going through player() means the record is read after ended processes have been settled.
  t["Vr_player.get_player_info"] = [](Call& c) { return c.player().record; };
  addPlayerCalls(t);
  addFilmCalls(t);
  addResultCalls(t);
  addGoodsCalls(t);
  addOfficeCalls(t);
  addCityCalls(t);
  addMarketCalls(t);
  addStarCalls(t);
  addSearchCalls(t);
  addWorkCalls(t);
  addPubCalls(t);
  addQuestCalls(t);
  return t;
}

}  // namespace standin
