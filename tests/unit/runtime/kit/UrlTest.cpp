/*
 * Checks the URL parser with a table of accepted addresses, compared part by part, and a list of
 * addresses it must refuse with an error text. Two round trips through toString() cover the way
 * back to text.
 */
#include <gtest/gtest.h>

#include "runtime/kit/Url.h"

namespace {

TEST(Url, ParsesHttpAndHttpsAddresses) {
  struct Case {
    const char* text;
    const char* scheme;
    const char* host;
    int port;
    const char* path;
    const char* query;
  } cases[] = {
      {"http://127.0.0.1:8080/gateway.php", "http", "127.0.0.1", 8080, "/gateway.php", ""},
      {"HTTPS://Example.COM", "https", "example.com", 443, "/", ""},
      {"http://host/a/b?x=1&y=2#frag", "http", "host", 80, "/a/b", "x=1&y=2"},
      {"http://host?only=query", "http", "host", 80, "/", "only=query"},
      {"http://[::1]:9000/x", "http", "[::1]", 9000, "/x", ""},
      {"https://s1.game-server.cn:443/amf", "https", "s1.game-server.cn", 443, "/amf", ""},
  };
  // Scheme and host come out in lower case, a missing port becomes 80 or 443 by scheme, a missing
  // path becomes "/", and the fragment is dropped. An IPv6 host keeps its brackets.
  for (const Case& c : cases) {
    std::string error;
    auto u = rt::Url::parse(c.text, &error);
    // Stops the test here on failure, since the lines below dereference the result.
    ASSERT_TRUE(u) << c.text << ": " << error;
    EXPECT_EQ(u->scheme, c.scheme);
    EXPECT_EQ(u->host, c.host);
    EXPECT_EQ(u->port, c.port);
    EXPECT_EQ(u->path, c.path);
    EXPECT_EQ(u->query, c.query);
  }
  EXPECT_EQ(rt::Url::parse("http://h:81/p?q")->toString(), "http://h:81/p?q");
  // The scheme's default port is left out and the empty path is written as "/".
  EXPECT_EQ(rt::Url::parse("https://h:443")->toString(), "https://h/");
}

TEST(Url, RejectsMalformedAddressesWithAReason) {
  // Ports must lie in 1 to 65535, so both 0 and 65536 are refused.
  const char* bad[] = {"",
                       "host/path",
                       "ftp://host/",
                       "file:///etc/passwd",
                       "http://",
                       "http:///path",
                       "http://host:/",
                       "http://host:0/",
                       "http://host:65536/",
                       "http://host:8o/",
                       "http://user:pw@host/",
                       "http://ho st/",
                       "http://host/pa th",
                       "http://host\n/",
                       "http://[::1/",
                       "http://[zz]/",
                       "http://host%2f/"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(rt::Url::parse(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
