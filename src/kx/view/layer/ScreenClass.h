#pragma once
// The request types belong to the screen kit; this path stays for the screens that include it.
#include "kx/base/ui/ScreenClass.h"
