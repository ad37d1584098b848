/*
 * Shows the stage in an SDL window and feeds the window's events back to it. create() starts video
 * and runs open(), which makes the window, renderer and cursors and joins the event loop as a
 * source, with a waiter that sleeps in SDL and a wakeup that pushes an SDL event to end the sleep.
 * From then on process() drains SDL's queue into stage calls, and drawn images come back through
 * present(). The texture is kept between draws and replaced when the image size changes.
 */
#include "runtime/host/SdlHost.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <iostream>

#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/TextField.h"

namespace rt {

namespace {

// Special keys are mapped by name in the switch; a key with neither a case nor an ASCII code gives
// 0.
int flashKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Keyboard::ENTER;
    case SDLK_BACKSPACE:
      return Keyboard::BACKSPACE;
    case SDLK_TAB:
      return Keyboard::TAB;
    case SDLK_ESCAPE:
      return Keyboard::ESCAPE;
    case SDLK_DELETE:
      return Keyboard::DELETE;
    case SDLK_LEFT:
      return Keyboard::LEFT;
    case SDLK_RIGHT:
      return Keyboard::RIGHT;
    case SDLK_UP:
      return Keyboard::UP;
    case SDLK_DOWN:
      return Keyboard::DOWN;
    case SDLK_HOME:
      return Keyboard::HOME;
    case SDLK_END:
      return Keyboard::END;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return Keyboard::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return Keyboard::CONTROL;
    default:
      break;
  }
  // SDL names letter keys by their lower-case character, so the A key arrives as 97 and leaves as
  // 65. Function keys have codes far above 127 and fall through to 0.
  if (k >= 0 && k < 128) return std::toupper(static_cast<int>(k));
  return 0;
}

// SDL_SetMainReady() must come before the init because SDL_MAIN_HANDLED leaves main() to the
// program. Video that is already up is not started again, so windowSize() followed by create()
// does not raise SDL's use count twice.
bool initVideo() {
  SDL_SetMainReady();
  return SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Full screen takes the desktop's longer side as the width: a 1080x1920 display gives 1920x1080.
// If the desktop mode cannot be read, the size from the options stays.
void landscapeSize(const SdlHostOptions& options, int& w, int& h) {
  w = options.width;
  h = options.height;
  SDL_DisplayMode mode;
  if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    w = std::max(mode.w, mode.h);
    h = std::min(mode.w, mode.h);
  }
}

}  // namespace

// Video stays initialised afterwards, ready for create().
void SdlHost::windowSize(const SdlHostOptions& options, int& width, int& height) {
  width = height = 0;
  if (initVideo()) landscapeSize(options, width, height);
}

std::unique_ptr<SdlHost> SdlHost::create(EventLoop& loop, std::shared_ptr<Stage> stage, const SdlHostOptions& options) {
  if (!initVideo()) {
    std::cerr << "kxfilm: no video: " << SDL_GetError() << "\n";
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot reach it. If open() fails, the
  // unique_ptr runs the destructor on whatever was made so far.
  std::unique_ptr<SdlHost> host(new SdlHost(loop, std::move(stage)));
  if (!host->open(options)) return nullptr;
  return host;
}

SdlHost::SdlHost(EventLoop& loop, std::shared_ptr<Stage> stage) : Host(loop, std::move(stage)) {}

bool SdlHost::open(const SdlHostOptions& options) {
  int w, h;
  landscapeSize(options, w, h);
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    std::cerr << "kxfilm: cannot open a window: " << SDL_GetError() << "\n";
    return false;
  }
  // This is SDL's renderer, separate from the base class's private member of the same name.
  // Software drawing is tried only when the first request fails.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::cerr << "kxfilm: cannot draw in the window: " << SDL_GetError() << "\n";
    return false;
  }
  // The window may not get the size that was asked for, so the stage takes the size the window
  // really has.
  SDL_GetWindowSize(window_, &w, &h);
  screenW_ = w;
  screenH_ = h;
  stage().setSize(w, h);
  // cursorChanged() indexes this array with the Cursor value, so the order here must match that
  // enum.
  cursors_[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  cursors_[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  cursors_[2] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);
  SDL_StopTextInput();  // on only while an input field has the focus
  wakeEvent_ = SDL_RegisterEvents(1);
  loop().addSource(this);
  // A null event pointer makes SDL wait without removing the event, which leaves it for process().
  // A negative time means no limit; longer waits are cut to 1 << 30 ms, about 12 days, to fit
  // SDL's int.
  loop().setWaiter([](std::int64_t ms) {
    if (ms < 0) {
      SDL_WaitEvent(nullptr);
    } else {
      SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::int64_t>(ms, 1 << 30)));
    }
  });
  // The id is copied so that the wakeup does not depend on this object. process() ignores the
  // event, whose arrival alone ends the wait.
  Uint32 wake = wakeEvent_;
  loop().setWakeup([wake] {
    SDL_Event e{};
    e.type = wake;
    SDL_PushEvent(&e);
  });
  return true;
}

SdlHost::~SdlHost() {
  if (window_) {
    loop().removeSource(this);
    loop().setWaiter(nullptr);
    loop().setWakeup(nullptr);
  }
  for (auto* c : cursors_) {
    if (c) SDL_FreeCursor(c);
  }
  // Texture, renderer, window: each belongs to the next, so they go in this order.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Events already queued ask for a turn at once; otherwise this source sets no time limit of its
// own.
std::int64_t SdlHost::timeoutMs() { return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) ? 0 : -1; }

// Empties the whole queue in one turn. The cursor is refreshed once at the end, so a burst of
// moves costs one update. Touch has no case here because SDL by default reports it as mouse events
// too.
void SdlHost::process() {
  SDL_Event e;
  bool pointer = false;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        loop().quit();
        break;
      case SDL_MOUSEMOTION:
        stage().pointerMove(e.motion.x, e.motion.y);
        pointer = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) stage().pointerDown(e.button.x, e.button.y);
        pointer = true;
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) stage().pointerUp(e.button.x, e.button.y);
        pointer = true;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        int code = flashKey(e.key.keysym.sym);
        // The character is the key's own, without modifiers: Shift+A passes 97 with shift set, and
        // the code 65. Typed text comes separately through SDL_TEXTINPUT.
        auto ch = static_cast<std::uint32_t>(e.key.keysym.sym >= 32 && e.key.keysym.sym < 127 ? e.key.keysym.sym : 0);
        bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0, ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
        if (e.type == SDL_KEYDOWN) {
          stage().keyDown(code, ch, shift, ctrl);
        } else {
          stage().keyUp(code, ch, shift, ctrl);
        }
        break;
      }
      case SDL_TEXTINPUT:
        stage().textInput(e.text.text);
        break;
      case SDL_TEXTEDITING:
        stage().textEditing(e.edit.text, e.edit.start);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          screenW_ = e.window.data1;
          screenH_ = e.window.data2;
          stage().setSize(e.window.data1, e.window.data2);
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          // The window lost its picture though the stage did not change, so the draw has to be
          // forced.
          renderNow(true);
        }
        break;
      default:
        break;
    }
  }
  if (pointer) updateCursor();
}

void SdlHost::present(cairo_surface_t* image) {
  int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  // If creation fails, texture_ is null: this image is skipped and the next call tries again.
  if (!texture_ || w != textureW_ || h != textureH_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    textureW_ = w;
    textureH_ = h;
  }
  if (!texture_) return;
  // Cairo's 32-bit pixels and ARGB8888 are both native-endian words, so no conversion is needed.
  // The stride covers rows that are wider than their pixels.
  SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(image), cairo_image_surface_get_stride(image));
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

bool SdlHost::screenshot(const std::string& path) {
  // Forced, so that the texture holds the stage as it is now even if nothing had changed.
  renderNow(true);
  if (!texture_) return false;
  // Drawn once more and read back before it is shown: the window's own pixels, not the image
  // handed to it.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  cairo_surface_t* shot = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_surface_flush(shot);
  // The pixels are written behind cairo's back, hence the flush before and the mark_dirty after.
  // RGB24 ignores the top byte, so the PNG carries no alpha.
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(shot),
                                 cairo_image_surface_get_stride(shot)) == 0;
  cairo_surface_mark_dirty(shot);
  SDL_RenderPresent(renderer_);
  ok = ok && cairo_surface_write_to_png(shot, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(shot);
  return ok;
}

void SdlHost::cursorChanged(Cursor cursor) {
  if (auto* c = cursors_[static_cast<int>(cursor)]) SDL_SetCursor(c);
}

// Tells the input method where the caret is, in stage coordinates, before turning text input on.
// The taller of caret and field is used: a 14 pixel caret in a 24 pixel field gives 24.
void SdlHost::textInputChanged(TextField* field) {
  if (!field) {
    SDL_StopTextInput();
    return;
  }
  Rect caret = field->caretRect();
  Rect box = field->getBounds(&stage());
  Point at = field->localToGlobal({caret.x, caret.y});
  SDL_Rect r{static_cast<int>(at.x), static_cast<int>(at.y), 1, static_cast<int>(std::max(caret.height, box.height))};
  SDL_SetTextInputRect(&r);
  SDL_StartTextInput();
}

}  // namespace rt
