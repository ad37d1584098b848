// bench_hostile_reply KIND MEGABYTES: builds a hostile game reply of about that size, takes it
// from its bytes into the player model as the client does, and prints what came of it and the
// process's peak memory. Run it under a memory limit (ulimit -v): without bounds it exhausts
// memory.
//   start-refs       start-of-game actor list: one record, then references to it
//   update-refs      update block: one record without its serial, then references to it
//   update-distinct  update block: distinct records of one member, each with its own serial

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kx/control/InitPlayerListCommand.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "runtime/amf/Remoting.h"

namespace {

void u29(std::string& s, std::uint32_t v) {
  if (v < 0x80) {
    s += static_cast<char>(v);
  } else if (v < 0x4000) {
    s += static_cast<char>(v >> 7 | 0x80);
    s += static_cast<char>(v & 0x7F);
  } else if (v < 0x200000) {
    s += static_cast<char>(v >> 14 | 0x80);
    s += static_cast<char>((v >> 7 & 0x7F) | 0x80);
    s += static_cast<char>(v & 0x7F);
  } else {
    s += static_cast<char>(v >> 22 | 0x80);
    s += static_cast<char>((v >> 15 & 0x7F) | 0x80);
    s += static_cast<char>((v >> 8 & 0x7F) | 0x80);
    s += static_cast<char>(v & 0xFF);
  }
}

void name(std::string& s, const std::string& n) {
  u29(s, static_cast<std::uint32_t>(n.size()) << 1 | 1);
  s += n;
}

// A full actor record as the first anonymous object after the envelope's: its traits are the
// envelope's (reference 0), its names new to the stream.
void actor(std::string& s, bool withSerial) {
  s += "\x0A\x01";
  const char* names[] = {"actor_sn",     "level",        "exp",          "hp",        "status",
                         "talent1",      "talent2",      "talent3",      "talent4",   "proficiency1",
                         "proficiency2", "proficiency3", "proficiency4", "actor_name"};
  for (const char* n : names) {
    if (!withSerial && std::string(n) == "actor_sn") continue;
    name(s, n);
    if (std::string(n) == "actor_name") {
      s += '\x06';
      name(s, "无名演员");
    } else {
      s += '\x04';
      u29(s, 1234);
    }
  }
  s += '\x01';
}

// The envelope {errno: 0, <key>: {<list>: [...]}} as a remoting reply packet; `items` writes
// the list's elements and returns their count.
template <class Items>
std::string reply(const char* key, const char* list, Items items) {
  std::string body = "\x0A\x0B\x01";  // anonymous dynamic object, traits 0
  name(body, "errno");
  body += std::string("\x04\x00", 2);
  name(body, key);
  body += "\x0A\x01";  // object 1
  name(body, list);
  std::string elements;
  std::uint32_t count = items(elements);
  body += '\x09';  // array, object 2
  u29(body, count << 1 | 1);
  body += '\x01';
  body += elements;
  body += "\x01\x01";
  std::string p("\x00\x03\x00\x00\x00\x01", 6);
  std::string target = "/1/onResult";
  p += static_cast<char>(target.size() >> 8);
  p += static_cast<char>(target.size() & 0xFF);
  p += target;
  p += std::string("\x00\x00\xFF\xFF\xFF\xFF\x11", 7);
  return p + body;
}

std::string hostile(const std::string& kind, std::size_t bytes) {
  if (kind == "start-refs" || kind == "update-refs") {
    bool start = kind == "start-refs";
    return reply(start ? "data" : "cmd", start ? "actor_list" : "update_actor", [&](std::string& s) {
      actor(s, start);
      std::uint32_t n = 1;
      for (; s.size() < bytes; ++n) s += "\x0A\x06";  // object 3, the record
      return n;
    });
  }
  return reply("cmd", "update_actor", [&](std::string& s) {
    std::uint32_t n = 0;
    for (; s.size() < bytes; ++n) {
      s += "\x0A\x01";
      if (n == 0)
        name(s, "actor_sn");
      else
        s += '\x06';  // the fourth text of the stream
      s += '\x04';
      u29(s, n + 1);
      s += '\x01';
    }
    return n;
  });
}

long peakKb() {
  struct rusage u {};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_hostile_reply start-refs|update-refs|update-distinct MEGABYTES\n");
    return 2;
  }
  std::string kind = argv[1];
  auto size = static_cast<std::size_t>(std::atof(argv[2]) * 1e6);
  std::string bytes = hostile(kind, size);
  long base = peakKb();
  UserProxy user{rt::Value::object()};
  rt::DecodeOptions options;
  options.allowCycles = false;  // as the client's connection decodes replies
  rt::AmfResult<rt::RemotingReply> r = rt::decodeReply(bytes, "/1", options);
  std::string outcome;
  if (!r) {
    outcome = "refused: " + r.error();
  } else if (kind == "start-refs") {
    InitPlayerListCommand::fill(user, r->body.get("data"));
    outcome = "filled";
  } else {
    outcome = UpdateUserCommand::merge(user, r->body.get("cmd"), nullptr) ? "merged" : "block refused";
  }
  std::printf("%s, %zu bytes: %s; %zu actors in the model; peak %.1f MB (%.1f MB before decoding)\n", kind.c_str(),
              bytes.size(), outcome.c_str(), user.actorList.size(), static_cast<double>(peakKb()) / 1024,
              static_cast<double>(base) / 1024);
  return 0;
}
