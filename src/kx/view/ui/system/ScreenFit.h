#pragma once
// Full-screen screens: placed at the top-left corner and stretched, width and height
// separately, from their package's size to the screen's.

class UIBase;

namespace ScreenFit {
void fill(UIBase& screen);
}
