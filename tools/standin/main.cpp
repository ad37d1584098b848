// standin [--port N] [--client-version X.Y.Z] [--state FILE]: serves on 127.0.0.1 until killed
// and prints the chosen port first; with a state file the players survive a restart.

#include <cstdio>
#include <cstring>
#include <string>

#include "standin/Standin.h"

int main(int argc, char** argv) {
  int port = 0;
  standin::Options options;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--port" && i + 1 < argc) {
      port = std::atoi(argv[++i]);
    } else if (a == "--state" && i + 1 < argc) {
      options.stateFile = argv[++i];
    } else if (a == "--client-version" && i + 1 < argc) {
      options.clientVersion = argv[++i];
    } else {
      std::fprintf(stderr, "usage: standin [--port N] [--client-version X.Y.Z] [--state FILE]\n");
      return 2;
    }
  }
  standin::Standin server(options);
  int bound = server.start(port);
  if (bound < 0) {
    std::fprintf(stderr, "standin: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("port=%d\n", bound);
  std::printf("server list: %s\n", server.serverListUrl().c_str());
  std::fflush(stdout);
  server.wait();
  return 0;
}
