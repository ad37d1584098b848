// A game reply, decoded from AMF3 as the remoting connection decodes it, through the reply
// envelope of a real game connection: its update block goes through the update command into a
// player model. Whatever the reply holds, the caller hears of its call exactly once, by the
// result or by the failure handler.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "kx/base/KXFacade.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/base/net/AMFTransport.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "runtime/amf/Amf3.h"

namespace {

class Gateway : public AMFTransport {
 public:
  explicit Gateway(std::vector<Handlers>& calls) : calls_(calls) {}
  void call(const std::string&, const std::vector<rt::Value>&, Handlers handlers) override {
    calls_.push_back(std::move(handlers));
  }

 private:
  std::vector<Handlers>& calls_;
};

rt::Value record(std::initializer_list<std::pair<std::string_view, rt::Value>> members) {
  rt::Value o = rt::Value::object();
  for (const auto& [k, v] : members) o.set(k, v);
  return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool asFault = (data[0] & 1) != 0;
  rt::DecodeOptions options;
  options.allowCycles = false;
  rt::AmfResult<rt::Value> reply =
      rt::decodeAmf3(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), options);
  if (!reply.ok()) return 0;

  AppUtil::facade = std::make_unique<KXFacade>();
  AppUtil::facade->registerCommand<UpdateUserCommand>(Notis::AMF_CMD_UPDATE);
  AppUtil::facade->registerProxy(std::make_shared<UserProxy>(record({{"player_id", 42}})));
  // Quests the update block may name, so that submitting finished quests is reached too.
  rt::Value quests = rt::Value::object();
  for (int id : {1, 2, 120101})
    quests.set(std::to_string(id), record({{"quest_id", id}, {"condition_need", 5}, {"dialogue", id % 2}}));
  AppUtil::db = DBUtil::fromRaw({{"quest", quests}});
  std::vector<AMFTransport::Handlers> calls;
  AppUtil::AMF = std::make_shared<AMFConnect>("http://game", std::make_unique<Gateway>(calls));

  int heard = 0;
  AppUtil::AMF->open(
      "Vr_film.make_film", {rt::Value(1)}, [&](const rt::Value&) { ++heard; }, [&](const rt::Value&) { ++heard; });
  // Calls the update opens (quests submitted on their own) get the same answer, a few of them.
  for (std::size_t i = 0; i < calls.size() && i < 4; ++i) {
    AMFTransport::Handlers h = calls[i];
    if (asFault)
      h.onStatus(*reply);
    else
      h.onResult(*reply);
    if (i == 0 && heard != 1) std::abort();
  }
  if (calls.empty()) std::abort();
  AppUtil::reset();
  return 0;
}
