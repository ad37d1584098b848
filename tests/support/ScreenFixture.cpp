/*
 * Builds the services a screen needs in AppUtil, drives the screen by hand and takes them down
 * again. The constructor chooses between a fake and a file-reading loader, and between full
 * startup and a bare facade, then registers the recorder. With the game connection on, requests
 * collect in `calls` until answer or answerOldest replies; with the fake loader, loadDone ends a
 * load. Frames and clicks are sent straight to display objects, and shot renders a screen on a
 * stage of its own.
 */
#include "support/ScreenFixture.h"

#include <cairo.h>

#include <cstdlib>
#include <unordered_set>
#include <utility>

#include "kx/base/KXFacade.h"
#include "kx/base/manage/LoaderManage.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/util/Lang.h"
#include "runtime/display/Event.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/io/FileReader.h"
#include "runtime/uipkg/Builder.h"
#include "support/SourceTree.h"

namespace kxtest {

// Counts distinct pixel values, so an evenly filled picture gives 1.
int Picture::colours() const {
  std::unordered_set<std::uint32_t> seen;
  auto* image = renderer->image();
  int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) seen.insert(at(x, y));
  return static_cast<int>(seen.size());
}

// The size comes from this picture alone, so the other must be at least as large.
int Picture::differences(const Picture& other) const {
  auto* image = renderer->image();
  int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) n += at(x, y) != other.at(x, y);
  return n;
}

// prepare runs while `facade` is being initialised, so the members it uses must be declared before
// `facade`.
ScreenFixture::ScreenFixture(ScreenSetup setup) : facade(prepare(setup)) {
  if (setup.rootMediator && !setup.startup) facade.registerMediator(std::make_shared<MainMediator>(rt::Any(root)));
  recorder = std::make_shared<NotificationRecorder>(std::move(setup.interests));
  facade.registerMediator(recorder);
}

rt::Facade& ScreenFixture::prepare(const ScreenSetup& setup) {
  stage->addChild(root);
  std::unique_ptr<ILoaderManager> load;
  if (setup.fakeLoader) {
    auto fake = std::make_unique<FakeLoader>();
    // A borrowed pointer: AppUtil::load takes ownership below. Without the fake loader it is not
    // set here, which loadDone checks for.
    loader = fake.get();
    load = std::move(fake);
  } else {
    load = std::make_unique<LoaderManage>(std::make_shared<rt::FileReader>(loop, KX_SOURCE_DIR), "data/");
  }
  if (setup.startup) {
    AppUtil::init(rt::Any(root), std::move(load));
  } else {
    AppUtil::facade = std::make_unique<KXFacade>();
    AppUtil::load = std::move(load);
    AppUtil::lang = std::make_unique<Lang>();
  }
  if (setup.commonTexts) AppUtil::lang->add("ui", sourceFile("data/res/lang/cn/ui.txt"));
  // The transport keeps a reference to `calls` and appends to it, so `calls` must outlive the
  // connection.
  if (setup.gameConnection)
    AppUtil::AMF = std::make_shared<AMFConnect>("http://127.0.0.1/gateway", std::make_unique<FakeTransport>(calls));
  return *AppUtil::facade;
}

ScreenFixture::~ScreenFixture() {
  // Bodies may hold screens: they go before the services those reach.
  recorder->clear();
  AppUtil::reset();
}

std::shared_ptr<UserProxy> ScreenFixture::user() const { return facade.retrieveProxyAs<UserProxy>(UserProxy::NAME); }

// Sends the frame event only; the clock does not move.
void ScreenFixture::frames(UIBase& screen, int n) {
  for (int i = 0; i < n; ++i) {
    rt::Event e(rt::Event::ENTER_FRAME);
    screen.content()->dispatchEvent(e);
  }
}

void ScreenFixture::click(const rt::DisplayObjectPtr& target) {
  ASSERT_TRUE(target);
  rt::MouseEvent e(rt::MouseEvent::CLICK, true, 0, 0);
  target->dispatchEvent(e);
}

// `children` is the inside of a JSON array: objects separated by commas, without the brackets. A
// parse error fails the test and returns null.
std::shared_ptr<rt::DisplayObjectContainer> ScreenFixture::view(const std::string& children) {
  auto parsed = rt::uipkg::parse(R"({"kxui":1,"root":{"children":[)" + children + "]}}");
  EXPECT_TRUE(parsed.package) << parsed.error;
  if (!parsed.package) return nullptr;
  return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::uipkg::build(*parsed.package));
}

Picture ScreenFixture::shot(UIBase& screen, const std::string& name) {
  // Settling comes first so that the picture shows the screen after pending work, not halfway
  // through it.
  settle();
  rt::Stage alone(1024, 768);
  alone.addChild(screen.content());
  Picture picture{std::make_shared<rt::Renderer>()};
  picture.renderer->render(alone, true);
  if (const char* dir = std::getenv("KX_SCREENSHOTS")) {
    EXPECT_TRUE(picture.renderer->writePng(std::string(dir) + "/" + name + ".png"));
  }
  alone.removeChild(screen.content());
  return picture;
}

// The pointers lead into the `calls` vector, so a further call by the client may invalidate them.
std::vector<FakeTransport::Sent*> ScreenFixture::callsOf(const std::string& method) {
  std::vector<FakeTransport::Sent*> out;
  for (auto& c : calls)
    if (c.target == method) out.push_back(&c);
  return out;
}

void ScreenFixture::answer(const std::string& method, const rt::Value& reply) {
  for (auto& c : calls) {
    if (c.target != method || !c.handlers.onResult) continue;
    // The handlers are taken out before the reply runs, because the client may make a new call
    // from inside it and move the vector's storage; `c` must not be touched after h. Clearing them
    // marks the call as answered, so with two open calls of one method the next answer goes to the
    // second.
    auto h = std::move(c.handlers.onResult);
    c.handlers = {};
    h(reply);
    return;
  }
  ADD_FAILURE() << "no open call of " << method;
}

void ScreenFixture::answerOldest(const rt::Value& reply) {
  for (auto& c : calls) {
    if (!c.handlers.onResult) continue;
    auto h = std::move(c.handlers.onResult);
    c.handlers = {};
    h(reply);
    return;
  }
  ADD_FAILURE() << "no open call";
}

// Ends the first open request for the path, with the content or, when it is null, as a failure.
// The kind of request is not compared, and the content arrives as a ByteArray whatever was asked
// for. False means no request for that path was open.
bool ScreenFixture::loadDone(const std::string& path, const std::string* content) {
  if (!loader) {
    ADD_FAILURE() << "the loader reads data/ itself";
    return false;
  }
  for (auto& r : loader->requests) {
    if (r.path != path || (!r.rhand && !r.fhand)) continue;
    // Both handlers are emptied before either runs, so a handler that asks for the same path again
    // adds a new request and this one is not answered twice.
    auto rh = std::move(r.rhand);
    auto fh = std::move(r.fhand);
    r.rhand = {};
    r.fhand = {};
    if (content) {
      auto bytes = std::make_shared<rt::ByteArray>();
      bytes->bytes.assign(content->begin(), content->end());
      if (rh) rh(std::make_shared<LoadVO>(path, rt::Value(bytes)));
    } else if (fh) {
      fh(std::make_shared<LoadVO>(path));
    }
    return true;
  }
  return false;
}

}  // namespace kxtest
