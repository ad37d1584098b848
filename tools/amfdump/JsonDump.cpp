/*
 * Turns decoded AMF values and packets into tagged, ordered JSON by walking them recursively. A
 * Dumper walks one value or body, carrying the JSON Pointer path down and remembering which
 * containers are still being printed, so that a cycle ends in a reference. A caller's hook may
 * take over objects and gets a callback into the same walk. Packets pass through body, which adds
 * the wrapper their wire form calls for.
 */
#include "amfdump/JsonDump.h"

#include <map>
#include <optional>
#include <utility>

namespace amfdump {

namespace {

using Json = nlohmann::ordered_json;

// The JSON Pointer of a child: path, "/", step, "/", key.
std::string child(const std::string& path, const char* step, const std::string& key) {
  std::string p = path;
  p.append("/").append(step).append("/").append(key);
  return p;
}

class Dumper {
 public:
  explicit Dumper(const ObjectHook& hook) : hook_(hook) {}

  Json value(const rt::Value& v, const std::string& path) {
    using T = rt::Value::Type;
    // Only these four container kinds have an identity to track. Other types leave id null and
    // print in full wherever they occur.
    const void* id = v.isArray()    ? static_cast<const void*>(v.asArray())
                     : v.isObject() ? static_cast<const void*>(v.asObject())
                     : v.isDict()   ? static_cast<const void*>(v.asDict())
                     : v.isVector() ? static_cast<const void*>(v.asVector())
                                    : nullptr;
    if (id && open_.count(id)) return {{"t", "ref"}, {"to", open_[id]}};
    // Must be set before the children are walked, since they look here for their ancestors. A
    // member of the object at "/v" that points back to it prints as a ref to "/v".
    if (id) open_[id] = path;
    Json out;
    switch (v.type()) {
      case T::Undefined:
        out = {{"t", "undefined"}};
        break;
      case T::Null:
        out = {{"t", "null"}};
        break;
      case T::Bool:
        out = {{"t", "bool"}, {"v", v.toBool()}};
        break;
      case T::Int:
        out = {{"t", "int"}, {"v", v.toInt()}};
        break;
      case T::Double:
        out = {{"t", "double"}, {"v", number(v.toNumber())}};
        break;
      case T::String:
        out = {{"t", "string"}, {"v", *v.asString()}};
        break;
      case T::Date:
        out = {{"t", "date"}, {"ms", number(v.asDate()->ms)}};
        break;
      case T::Xml:
        out = {{"t", "xml"}, {"doc", v.asXml()->document}, {"v", v.asXml()->text}};
        break;
      case T::Bytes: {
        static const char* digits = "0123456789abcdef";
        std::string hex;
        for (auto c : v.asBytes()->bytes) hex += {digits[c >> 4], digits[c & 15]};
        out = {{"t", "bytes"}, {"hex", hex}};
        break;
      }
      case T::Array: {
        const rt::Array& a = *v.asArray();
        Json dense = Json::array(), assoc = Json::object();
        for (std::size_t i = 0; i < a.dense.size(); ++i)
          dense.push_back(value(a.dense[i], child(path, "dense", std::to_string(i))));
        for (const auto& [k, x] : a.assoc) assoc[k] = value(x, child(path, "assoc", k));
        out = {{"t", "array"}, {"dense", dense}, {"assoc", assoc}};
        break;
      }
      case T::Object: {
        const rt::Object& o = *v.asObject();
        if (hook_) {
          // The lambda calls value on this same Dumper, so a cycle running through the hook's
          // output is still caught. The break leaves only the switch, so the entry in open_ is
          // erased below as usual.
          if (std::optional<Json> known =
                  hook_(o, path, [this](const rt::Value& x, const std::string& p) { return value(x, p); })) {
            out = std::move(*known);
            break;
          }
        }
        Json members = Json::object();
        o.forEach([&](const std::string& k, const rt::Value& x) { members[k] = value(x, child(path, "members", k)); });
        Json sealed = Json::array();
        for (const auto& n : o.sealedNames) sealed.push_back(n);
        out = {
            {"t", "object"}, {"class", o.className}, {"dynamic", o.dynamic}, {"sealed", sealed}, {"members", members}};
        break;
      }
      case T::Dict: {
        Json entries = Json::array();
        const auto& e = v.asDict()->entries;
        for (std::size_t i = 0; i < e.size(); ++i) {
          std::string p = child(path, "entries", std::to_string(i));
          entries.push_back(Json::array({value(e[i].first, p + "/0"), value(e[i].second, p + "/1")}));
        }
        out = {{"t", "dict"}, {"weak", v.asDict()->weakKeys}, {"entries", entries}};
        break;
      }
      case T::Vector: {
        const rt::Vector& vec = *v.asVector();
        // Indexed by the numeric value of vec.kind, so the order here must follow that of Kind.
        static const char* kinds[] = {"vector-int", "vector-uint", "vector-double", "vector-object"};
        Json items = Json::array();
        for (std::size_t i = 0; i < vec.items.size(); ++i) {
          if (vec.kind == rt::Vector::Kind::Object)
            items.push_back(value(vec.items[i], child(path, "items", std::to_string(i))));
          else if (vec.items[i].isInt())
            items.push_back(vec.items[i].toInt());
          else
            items.push_back(number(vec.items[i].toNumber()));
        }
        out = {
            {"t", kinds[static_cast<int>(vec.kind)]}, {"fixed", vec.fixed}, {"type", vec.typeName}, {"items", items}};
        break;
      }
    }
    // Only ancestors stay open: a container shared by two siblings prints in full both times, not
    // as a ref.
    if (id) open_.erase(id);
    return out;
  }

 private:
  // JSON has no NaN or infinities: those print as strings.
  static Json number(double d) {
    // NaN is the one value unequal to itself. The bounds below are the largest finite doubles, so
    // only the infinities lie beyond them.
    if (d != d) return "NaN";
    if (d > 1.7976931348623157e308) return "Infinity";
    if (d < -1.7976931348623157e308) return "-Infinity";
    return d;
  }

  // Held by reference, so the hook must outlive the Dumper.
  const ObjectHook& hook_;
  std::map<const void*, std::string> open_;
};

// An Amf3 body gets an "avmplus" wrapper, and "/v" joins the path so that refs point at the value
// inside the wrapper.
Json body(const rt::Value& v, rt::BodyForm form, const std::string& path, const ObjectHook& hook) {
  Dumper d(hook);
  if (form == rt::BodyForm::Amf3) return {{"t", "avmplus"}, {"v", d.value(v, path + "/v")}};
  if (form == rt::BodyForm::Amf3Items) {
    Json dense = Json::array();
    // Needs v to be an array. The outer array is printed here and not by the Dumper, so that each
    // item can have its own wrapper; item 0 is walked at path + "/dense/0/v".
    const auto& items = v.asArray()->dense;
    for (std::size_t i = 0; i < items.size(); ++i)
      dense.push_back({{"t", "avmplus"}, {"v", d.value(items[i], child(path, "dense", std::to_string(i)) + "/v")}});
    return {{"t", "array"}, {"dense", dense}, {"assoc", Json::object()}};
  }
  return d.value(v, path);
}

}  // namespace

Json valueJson(const rt::Value& v, const ObjectHook& hook) { return Dumper(hook).value(v, ""); }

Json packetJson(const rt::Packet& p, const ObjectHook& hook) {
  Json headers = Json::array(), messages = Json::array();
  for (const auto& h : p.headers)
    headers.push_back(
        {{"name", h.name}, {"must_understand", h.mustUnderstand}, {"value", body(h.value, h.form, "", hook)}});
  // The index goes into the path, so refs resolve from the packet's root: an AMF3 body of the
  // first message starts at "/messages/0/body/v".
  for (std::size_t i = 0; i < p.messages.size(); ++i) {
    const auto& m = p.messages[i];
    messages.push_back({{"target", m.target},
                        {"response", m.response},
                        {"length", m.length},
                        {"body", body(m.body, m.form, "/messages/" + std::to_string(i) + "/body", hook)}});
  }
  return {{"t", "packet"}, {"version", p.version}, {"headers", headers}, {"messages", messages}};
}

}  // namespace amfdump
