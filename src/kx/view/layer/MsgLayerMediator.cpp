/*
 * Turns notifications into screens, messages and a loading cover on one shared container. UI_SHOW
 * creates a screen or reuses the registered one, UI_LOADED raises it once its content is in, and
 * UI_HIDE takes the view off while the mediator stays registered for the next request. The last
 * step of showing and of hiding is deferred by a 1 ms tween on the view, so whichever comes later
 * cancels the other. The cover can be asked for before its art has arrived, and the wish is
 * remembered.
 */
#include "kx/view/layer/MsgLayerMediator.h"

#include <algorithm>
#include <cstdint>

#include "kx/base/manage/ILoaderManager.h"
#include "kx/base/ui/ScreenCatalog.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/base/ui/UIBase.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/TweenUtil.h"
#include "kx/util/VOUtil.h"
#include "kx/view/ScreenList.h"
#include "kx/view/layer/Backdrop.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/kit/Tweens.h"
#include "runtime/mvc/Facade.h"
#include "runtime/uipkg/Builder.h"
#include "runtime/uipkg/Package.h"

namespace {
// A message rests for 3000 ms, then rises from y 100 to 50 while fading for 1000 ms, so it is gone
// after about four seconds. The paddings are multiplied by AppUtil::scale, the two heights are
// not.
constexpr std::int64_t kMsgDelayMs = 3000;
constexpr std::int64_t kMsgFadeMs = 1000;
constexpr double kMsgY = 100;
constexpr double kMsgRiseTo = 50;
constexpr double kMsgPadX = 28;
constexpr double kMsgPadY = 8;
}  // namespace

std::function<rt::DisplayObjectPtr()> MsgLayerMediator::coverArt;

MsgLayerMediator::MsgLayerMediator(const std::shared_ptr<rt::DisplayObjectContainer>& root)
    : rt::Mediator(NAME), layer_(std::make_shared<rt::Sprite>()) {
  // Must come before the first UI_SHOW, since requests that only name a screen are resolved
  // through the catalogue.
  registerScreens();
  setViewComponent(rt::Any(layer_));
  if (root) root->addChild(layer_);
  // The cover's art comes with the application's own package.
  if (!coverArt && AppUtil::load) {
    std::weak_ptr<rt::Sprite> alive = layer_;
    AppUtil::load->loadText(VOUtil::getUIPath("main"), [this, alive](const LoadVOPtr& vo) {
      if (!alive.lock()) return;
      auto parsed = rt::uipkg::parse(vo->text());
      if (!parsed.package) {
        AppUtil::log("UI_Load: " + parsed.error);
        return;
      }
      appArt_ = parsed.package;
      // DATA_LOADING may have come before the art; the cover is then built now, unless it was
      // switched off in the meantime.
      if (coverWanted_) loading(true);
    });
  }
}

std::vector<std::string> MsgLayerMediator::listNotificationInterests() const {
  return {Notis::UI_SHOW,      Notis::UI_LOADED,  Notis::UI_HIDE, Notis::UI_SHOW_MSG,
          Notis::DATA_LOADING, Notis::EXIT_LOGIN, Notis::RESIZE};
}

void MsgLayerMediator::handleNotification(const rt::Notification& note) {
  const std::string& name = note.getName();
  if (name == Notis::UI_SHOW) {
    show(note);
  } else if (name == Notis::UI_LOADED) {
    loaded(note.getType());
  } else if (name == Notis::UI_HIDE) {
    hide(note.getBody().value().toString());
  } else if (name == Notis::UI_SHOW_MSG) {
    showMsg(note.getBody().value().toString());
  } else if (name == Notis::DATA_LOADING) {
    loading(note.getBody().value().toBool());
  } else if (name == Notis::EXIT_LOGIN) {
    exitLogin();
  }
  // RESIZE: listed, nothing to do; screens are centred when shown.
}

std::shared_ptr<UIBase> MsgLayerMediator::screen(const std::string& name) const {
  return facade() ? facade()->retrieveMediatorAs<UIBase>(name) : nullptr;
}

double MsgLayerMediator::stageWidth() const {
  // Until the layer is on a stage, the application's size stands in.
  return layer_->stage() ? layer_->stage()->stageWidth() : AppUtil::size.width;
}

double MsgLayerMediator::stageHeight() const {
  return layer_->stage() ? layer_->stage()->stageHeight() : AppUtil::size.height;
}

void MsgLayerMediator::show(const rt::Notification& note) {
  const std::string& name = note.getType();
  const rt::Any& body = note.getBody();
  // The body may be a ScreenRequest with class and data, or a bare ScreenClass. With any other
  // body cls stays empty and the class is looked up by name further down.
  auto request = body.get<ScreenRequest>();
  ScreenClass cls;
  if (request)
    cls = request->cls;
  else if (auto given = body.get<ScreenClass>())
    cls = *given;
  rt::Any data = request ? request->data : rt::Any();
  if (auto existing = screen(name)) {
    // Still loading (or never will): the request is dropped.
    if (!existing->loaded()) return;
    // Data is replaced even when the request carries none: the screen then gets an empty Any.
    existing->setData(data);
    putOnTop(*existing);
    return;
  }
  if (!cls.create) {
    // Named only: the catalogue knows its class, unless the screen is not built yet.
    const ScreenEntry* entry = ScreenCatalog::find(name);
    if (!entry || !entry->cls.create) {
      AppUtil::log("UI_SHOW: no screen \"" + name + "\" in the catalogue");
      return;
    }
    cls = entry->cls;
  }
  auto created = cls.create();
  if (!created) return;
  // Set before registration, so whatever the screen does on registering can already read its data.
  if (request) created->setData(data);
  // Registered under its own name; a class whose NAME differs from the type still shows.
  if (!facade()->registerMediator(created)) return;
  // exitLogin walks this list, so it needs the name the screen is registered under, not the
  // requested type.
  regList_.push_back(created->getMediatorName());
  // The lock starts while the screen is still loading; putOnTop repeats it later with the new view
  // excepted.
  if (created->lockOther) setChildrenInput(false, nullptr);
}

void MsgLayerMediator::loaded(const std::string& name) {
  if (auto s = screen(name)) putOnTop(*s);
}

// Serves both a fresh screen and one shown again. The view is centred by its frame, not by its
// measured width: a 600 wide frame on a 1000 wide stage goes to x 200.
void MsgLayerMediator::putOnTop(UIBase& screen) {
  auto view = screen.content();
  if (!view) return;
  if (screen.lockOther) setChildrenInput(false, view.get());
  view->setX((stageWidth() - screen.frameWidth()) / 2);
  view->setY((stageHeight() - screen.frameHeight()) / 2);
  screen.setEnable(true);
  layer_->addChild(view);  // on top, also when it is there already
  // A hide still running must not take the screen off again.
  rt::Tweens& tweens = TweenUtil::tweens();
  tweens.killTweensOf(view.get());
  std::weak_ptr<rt::Mediator> weak = facade()->retrieveMediator(screen.getMediatorName());
  rt::DisplayObject* v = view.get();
  // The tween changes nothing, as its getter gives 0 and its setter ignores the value; it only
  // puts off onComplete until after the current call.
  tweens.start(
      {.target = v, .durationMs = 1, .props = {{[] { return 0.0; }, [](double) {}, 1}}, .onComplete = [this, weak, v] {
         auto s = std::dynamic_pointer_cast<UIBase>(weak.lock());
         // v is a raw pointer, so it is used only once the screen proves to be alive and still
         // holding that very view.
         if (!s || s->content().get() != v) return;
         v->setVisible(true);
         s->update();
         sendNotification(Notis::SHOW_GUIDELINES, rt::Any(s));
       }});
}

void MsgLayerMediator::hide(const std::string& name) {
  auto s = screen(name);
  if (!s) return;
  if (s->lockOther) setChildrenInput(true, nullptr);
  // Called even when the screen has no content yet; only the removal of the view depends on it.
  s->hide();
  auto view = s->content();
  if (!view) return;
  rt::Tweens& tweens = TweenUtil::tweens();
  // Drops a show that has not finished, which would otherwise make the view visible and update the
  // screen after it was hidden.
  tweens.killTweensOf(view.get());
  std::weak_ptr<rt::DisplayObject> weak = view;
  tweens.start(
      {.target = view.get(), .durationMs = 1, .props = {{[] { return 0.0; }, [](double) {}, 1}}, .onComplete = [weak] {
         auto v = weak.lock();
         if (!v) return;
         v->setVisible(false);
         if (v->parent()) v->parent()->removeChild(v.get());
       }});
}

void MsgLayerMediator::setChildrenInput(bool on, const rt::DisplayObject* except) {
  for (const auto& child : layer_->children()) {
    if (child.get() == except) continue;
    // Children that are not containers are skipped and keep their own input settings.
    if (auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) {
      c->setMouseEnabled(on);
      c->setMouseChildren(on);
    }
  }
}

void MsgLayerMediator::showMsg(const std::string& text) {
  auto field = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.bold = true;
  // The cast cuts off the fraction: a scale of 1.5 gives 42, a scale of 0.7 gives 19.
  format.size = static_cast<std::int32_t>(28 * AppUtil::scale);
  format.color = 0xFFE9A8;
  field->setDefaultTextFormat(format);
  field->setAutoSize(rt::TextFieldAutoSize::Left);
  field->setSelectable(false);
  field->setMouseEnabled(false);
  // A dark rim keeps the message readable over any screen.
  field->setFilters({std::make_shared<rt::GlowFilter>(
      rt::GlowOptions{.color = 0x1A0A04, .alpha = 0.95, .blurX = 4, .blurY = 4, .strength = 6})});
  // The text follows the default format, which applies only to text set after it, and precedes the
  // width() call below, which needs the final text to centre the field.
  field->setText(Lang::stripMarks(text));  // plain text whether or not its sender marked it
  field->setX((stageWidth() - field->width()) / 2);
  field->setY(kMsgY);
  // A dark plate behind the text, so it reads over any screen; it rises and fades with it.
  const double padX = kMsgPadX * AppUtil::scale, padY = kMsgPadY * AppUtil::scale;
  auto plate = std::make_shared<Backdrop>();
  auto& g = plate->graphics();
  g.lineStyle(2, 0xC8A050, 0.9);
  g.beginFill(0x1A0A04, 0.92);
  // At scale 1 a field 200 wide and 40 high gets a plate of 256 by 56, set 28 to the left and 8
  // above it.
  g.drawRoundRect(0, 0, field->width() + 2 * padX, field->height() + 2 * padY, 18 * AppUtil::scale);
  g.endFill();
  plate->setX(field->x() - padX);
  plate->setY(kMsgY - padY);
  // The plate goes in before the field so that the text is drawn over it.
  layer_->addChild(plate);
  layer_->addChild(field);
  rt::TextField* f = field.get();
  Backdrop* p = plate.get();
  std::weak_ptr<rt::TextField> weak = field;
  std::weak_ptr<Backdrop> weakPlate = plate;
  // One tween on the field drives both objects: each setter passes its value on to the plate, less
  // padY for the height, so the two stay aligned. Completion holds weak pointers and checks the
  // parent, so a message already taken off is left alone.
  TweenUtil::tweens().start({.target = f,
                             .durationMs = kMsgFadeMs,
                             .delayMs = kMsgDelayMs,
                             .props = {{[f] { return f->y(); },
                                        [f, p, padY](double v) {
                                          f->setY(v);
                                          p->setY(v - padY);
                                        },
                                        kMsgRiseTo},
                                       {[f] { return f->alpha(); },
                                        [f, p](double v) {
                                          f->setAlpha(v);
                                          p->setAlpha(v);
                                        },
                                        0}},
                             .onComplete = [weak, weakPlate] {
                               if (auto m = weak.lock(); m && m->parent()) m->parent()->removeChild(m.get());
                               if (auto m = weakPlate.lock(); m && m->parent()) m->parent()->removeChild(m.get());
                             }});
}

void MsgLayerMediator::loading(bool on) {
  // Recorded before anything else, because the art may arrive after this call has returned.
  coverWanted_ = on;
  if (!cover_) {
    // A given coverArt takes precedence over the application's package.
    if (coverArt)
      cover_ = coverArt();
    else if (appArt_)
      cover_ = rt::uipkg::create(*appArt_, "UI_Load");
    if (!cover_) return;  // shown when the art is in, if still wanted
    double w = cover_->width(), h = cover_->height();
    // Stretches each axis on its own to fill the application's size: art 500 wide in a width of
    // 1000 gets scale 2. A measured size of zero keeps its scale, which avoids dividing by zero.
    if (w > 0) cover_->setScaleX(AppUtil::size.width / w);
    if (h > 0) cover_->setScaleY(AppUtil::size.height / h);
  }
  if (on) {
    // Adding it again raises the cover over screens shown since the last time.
    layer_->addChild(cover_);
    cover_->setVisible(true);
  } else {
    cover_->setVisible(false);
  }
}

void MsgLayerMediator::exitLogin() {
  for (const auto& name : regList_) {
    auto s = screen(name);
    if (!s) continue;
    if (auto view = s->content()) {
      // Pending shows and hides are cancelled first, then the view is removed at once instead of
      // through a tween. The mediators stay registered and listed, so a later UI_SHOW finds them
      // again.
      TweenUtil::tweens().killTweensOf(view.get());
      if (view->parent()) view->parent()->removeChild(view.get());
    }
    s->setEnable(true);
  }
}
