/*
 * Feeds SDL events into the real queue and checks what the stage makes of them: a click, composed
 * and committed text, and a request to quit. Each step pushes events, runs the loop once and then
 * looks at the display objects or the loop, since pushing alone delivers nothing.
 */
#include <gtest/gtest.h>

#include "runtime/host/SdlHost.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace {

// Needs a display (run under xvfb-run); skipped on a headless machine.
TEST(SdlHost, TranslatesWindowEventsForTheStage) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  rt::EventLoop loop;
  auto stage = std::make_shared<rt::Stage>(1024, 768);
  rt::SdlHostOptions options;
  options.width = 640;
  options.height = 400;
  auto host = rt::SdlHost::create(loop, stage, options);
  ASSERT_NE(host, nullptr);
  // The stage was made 1024 by 768, and the host gives it the size of its own screen. The check
  // compares the two and not the requested 640, as the display may decide otherwise.
  EXPECT_EQ(stage->stageWidth(), host->screenWidth());
  EXPECT_GE(host->screenWidth(), host->screenHeight());

  auto button = std::make_shared<rt::Sprite>();
  button->graphics().beginFill(0xff0000);
  button->graphics().drawRect(0, 0, 100, 50);
  int clicks = 0;
  button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
  auto field = std::make_shared<rt::TextField>();
  field->setType(rt::TextFieldType::Input);
  field->setY(100);
  stage->addChild(button);
  stage->addChild(field);

  // SDL copies a pushed event into its queue, so the same variable can be changed and pushed again
  // at once.
  auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 20;
  e.button.y = 20;
  push(e);
  // Only the type changes. Button and position stay from the press, so the release hits the same
  // sprite and makes a click.
  e.type = SDL_MOUSEBUTTONUP;
  push(e);
  loop.runOnce(false);
  EXPECT_EQ(clicks, 1);

  stage->setFocus(field.get());
  // SDL_Event is a union, so it is cleared before another kind of event is filled in; otherwise
  // bytes of the mouse event would remain.
  e = {};
  e.type = SDL_TEXTEDITING;
  std::strcpy(e.edit.text, "zh");
  push(e);
  loop.runOnce(false);
  EXPECT_EQ(field->composition(), "zh");
  // The committed text replaces the composition, which must be empty afterwards.
  e = {};
  e.type = SDL_TEXTINPUT;
  std::strcpy(e.text.text, "中");
  push(e);
  loop.runOnce(false);
  EXPECT_EQ(field->text(), "中");
  EXPECT_EQ(field->composition(), "");

  e = {};
  e.type = SDL_QUIT;
  push(e);
  loop.runOnce(false);
  EXPECT_TRUE(loop.quitting());
}

}  // namespace
