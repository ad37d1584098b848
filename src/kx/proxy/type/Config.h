#pragma once
// The record of one game server's file.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

class Config {
 public:
  std::int32_t debug = 0;
  std::string host;
  std::string serverIp;
  std::int32_t serverPort = 0;
  std::int32_t policyServerPort = 0;
  std::string NetAddress;

  static const rt::FieldTable<Config>& fields() {
    static const rt::FieldTable<Config> t{
        {"debug", &Config::debug},
        {"host", &Config::host},
        {"serverIp", &Config::serverIp},
        {"serverPort", &Config::serverPort},
        {"policyServerPort", &Config::policyServerPort},
        {"NetAddress", &Config::NetAddress},
    };
    return t;
  }

  // A new record with every same-named member of `source` copied.
  static Config prase(const rt::Value& source) {
    Config c;
    rt::copyFields(source, c);
    return c;
  }
};
