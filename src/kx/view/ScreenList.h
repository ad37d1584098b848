#pragma once
// The screens of the client, entered into the catalogue (kx/base/ui/ScreenCatalog.h).

void registerScreens();
