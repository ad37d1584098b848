// amfdump [--amf3 | --amf0 | --packet] FILE: prints the AMF value or remoting packet in FILE
// as readable JSON. Without a flag, a file that reads as a packet is a packet, else AMF3.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "amfdump/JsonDump.h"
#include "runtime/amf/Amf0.h"
#include "runtime/amf/Amf3.h"

int main(int argc, char** argv) {
  std::string mode, file;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--amf3" || a == "--amf0" || a == "--packet")
      mode = a.substr(2);
    else if (file.empty() && a.rfind("--", 0) != 0)
      file = a;
    else {
      std::cerr << "usage: amfdump [--amf3 | --amf0 | --packet] FILE\n";
      return 2;
    }
  }
  if (file.empty()) {
    std::cerr << "usage: amfdump [--amf3 | --amf0 | --packet] FILE\n";
    return 2;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "amfdump: cannot read " << file << "\n";
    return 1;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string bytes = ss.str();

  if (mode.empty() || mode == "packet") {
    rt::AmfResult<rt::Packet> p = rt::readPacket(bytes);
    if (p) {
      std::cout << amfdump::packetJson(*p).dump(2) << "\n";
      for (auto& m : p->messages) rt::releaseGraph(m.body);
      return 0;
    }
    if (mode == "packet") {
      std::cerr << "amfdump: " << file << ": " << p.error() << "\n";
      return 1;
    }
  }
  rt::AmfResult<rt::Value> v = mode == "amf0" ? rt::decodeAmf0(bytes) : rt::decodeAmf3(bytes);
  if (!v) {
    std::cerr << "amfdump: " << file << ": " << v.error() << "\n";
    return 1;
  }
  std::cout << amfdump::valueJson(*v).dump(2) << "\n";
  rt::releaseGraph(*v);
  return 0;
}
