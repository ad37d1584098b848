#include "kx/base/Edition.h"

// Only this file sees the build settings, so changing one rebuilds one file.
const char* Edition::AMF_URL = KX_AMF_URL;
const char* Edition::SERVER_LIST = KX_SERVER_LIST;
const char* const Edition::HOME_PAGE = KX_HOME_PAGE;
const char* const Edition::MICROBLOG_PAGE = KX_MICROBLOG_PAGE;
