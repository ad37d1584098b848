/*
 * Turns a dotted path into the text of one value in the player model. readModel cuts the path at
 * its dots, looks the first word up in a fixed table of readers and hands that reader the
 * remaining words. Readers for lists, records and counters each decide how many further words they
 * accept, and record fields are found by name in the record type's own field table. A path that
 * does not fit ends in ModelError, so a caller gets either a text or a reason.
 */
#include "Model.h"

#include <charconv>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "kx/proxy/UserProxy.h"
#include "runtime/core/Record.h"

namespace scenario {

namespace {

// Gives one part more than there are dots, so an empty path yields one empty part and `a.` yields
// `a` and an empty part. readModel relies on there being at least one.
std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t dot = path.find('.', start);
    // On the last part dot is npos; the count is then larger than what is left, and substr stops
    // at the end of the path.
    out.push_back(path.substr(start, dot - start));
    if (dot == std::string::npos) return out;
    start = dot + 1;
  }
}

template <class T>
std::string field(const T& record, const std::string& owner, const std::string& key) {
  const rt::Field<T>* f = T::fields().find(key);
  if (!f) throw ModelError(owner + " has no field " + key);
  return f->read(record).toString();
}

// The words after the list's name choose the answer: none gives the length, two give a field of
// one record. With `filmList.2.x`, rest is `2` and `x`, n becomes 2 and list[1] is read.
template <class T>
std::string fromList(const VOList<T>& list, const std::string& name, const std::vector<std::string>& rest) {
  if (rest.empty()) return std::to_string(list.size());
  size_t n = 0;
  const std::string& index = rest[0];
  auto [p, ec] = std::from_chars(index.data(), index.data() + index.size(), n);
  // from_chars stops at the first character that is no digit, so `2x` is caught by comparing p
  // with the end; a sign, an empty word or a number too large for size_t sets ec. Zero is refused
  // here because n - 1 would wrap round.
  if (ec != std::errc() || p != index.data() + index.size() || n == 0)
    throw ModelError(name + " takes a position counted from 1, not " + index);
  if (n > list.size()) throw ModelError(name + " has " + std::to_string(list.size()) + " records, not " + index);
  if (rest.size() != 2) throw ModelError(name + "." + index + " takes one field name");
  return field(*list[n - 1], name + "." + index, rest[1]);
}

using Reader = std::function<std::string(const UserProxy&, const std::vector<std::string>&)>;

template <class T>
Reader list(VOList<T> UserProxy::*member, const char* name) {
  // name is captured as a bare pointer, so it has to outlive the reader; the table passes string
  // literals.
  return [member, name](const UserProxy& m, const std::vector<std::string>& rest) {
    return fromList(m.*member, name, rest);
  };
}

Reader counter(int UserProxy::*member, const char* name) {
  return [member, name](const UserProxy& m, const std::vector<std::string>& rest) {
    if (!rest.empty()) throw ModelError(std::string(name) + " is a number");
    return std::to_string(m.*member);
  };
}

const std::map<std::string, Reader, std::less<>>& readers() {
  static const std::map<std::string, Reader, std::less<>> table = {
      {"actorList", list(&UserProxy::actorList, "actorList")},
      {"directorList", list(&UserProxy::directorList, "directorList")},
      {"scenaristList", list(&UserProxy::scenaristList, "scenaristList")},
      {"searcherList", list(&UserProxy::searcherList, "searcherList")},
      {"filmList", list(&UserProxy::filmList, "filmList")},
      {"filmProduceList", list(&UserProxy::filmProduceList, "filmProduceList")},
      {"searchList", list(&UserProxy::searchList, "searchList")},
      {"itemList", list(&UserProxy::itemList, "itemList")},
      {"workList", list(&UserProxy::workList, "workList")},
      {"playerSellList", list(&UserProxy::playerSellList, "playerSellList")},
      {"questList", list(&UserProxy::questList, "questList")},
      {"newsList", list(&UserProxy::newsList, "newsList")},
      {"playbroadcastList", list(&UserProxy::playbroadcastList, "playbroadcastList")},
      {"resultList", list(&UserProxy::resultList, "resultList")},
      {"triggerList",
       [](const UserProxy& m, const std::vector<std::string>& rest) {
         if (!rest.empty()) throw ModelError("triggerList is read by its length only");
         return std::to_string(m.triggerList.size());
       }},
      {"userVO",
       [](const UserProxy& m, const std::vector<std::string>& rest) {
         if (rest.size() != 1) throw ModelError("userVO takes one field name");
         return field(m.userVO(), "userVO", rest[0]);
       }},
      {"playerVO",
       [](const UserProxy& m, const std::vector<std::string>& rest) {
         if (rest.size() != 1) throw ModelError("playerVO takes one field name");
         return field(m.playerVO, "playerVO", rest[0]);
       }},
      {"filmCon", counter(&UserProxy::filmCon, "filmCon")},
      {"buyFilmCon", counter(&UserProxy::buyFilmCon, "buyFilmCon")},
      {"workCon", counter(&UserProxy::workCon, "workCon")},
      {"buyWorkCon", counter(&UserProxy::buyWorkCon, "buyWorkCon")},
      {"hdCdCon", counter(&UserProxy::hdCdCon, "hdCdCon")},
      {"buyHdCdCon", counter(&UserProxy::buyHdCdCon, "buyHdCdCon")},
      {"gambleCon", counter(&UserProxy::gambleCon, "gambleCon")},
      {"everyDayCon", counter(&UserProxy::everyDayCon, "everyDayCon")},
  };
  return table;
}

}  // namespace

std::string readModel(const UserProxy& model, const std::string& path) {
  std::vector<std::string> parts = split(path);
  auto it = readers().find(parts[0]);
  if (it == readers().end()) throw ModelError("the player model has no " + parts[0]);
  return it->second(model, std::vector<std::string>(parts.begin() + 1, parts.end()));
}

}  // namespace scenario
