#pragma once
// The edition's addresses, fixed when the client is built (CMake cache variables
// KX_AMF_URL, KX_SERVER_LIST, KX_HOME_PAGE, KX_MICROBLOG_PAGE; see the README). Only the
// scenario runner changes the two service addresses, to reach its own stand-in.

struct Edition {
  static const char* AMF_URL;               // the account service's remoting gateway
  static const char* SERVER_LIST;           // the channel's server-list file
  static const char* const HOME_PAGE;       // the maker's home page
  static const char* const MICROBLOG_PAGE;  // the game's microblog page
};
