/*
 * A story is played from presses and timer ticks. restart() gathers the lines and makes the first
 * press itself; from then on press() looks at whether the timer runs to tell a line being typed
 * from one that is finished. next_ moves on as soon as a line starts, so the line on screen is the
 * one before it. Each tick cuts a longer part from the raw line and only then escapes and
 * highlights it, so a cut never falls inside markup.
 */
#include "kx/view/ui/quest/UIQuestTalk.h"

#include <algorithm>

#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/TweenUtil.h"
#include "kx/util/VOUtil.h"
#include "kx/view/ui/quest/UIQuestAccept.h"
#include "kx/view/ui/system/ScreenFit.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/mvc/Facade.h"

namespace {

// UTF-8 continuation bytes have the top bits 10. In the two-byte character C3 A9, C3 masks to C0
// and starts the character, while A9 masks to 80 and continues it.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// expanded again. `from` must not be empty, as an empty string is found at every position and the
// loop would not end.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

UIQuestTalk::UIQuestTalk() : UIBase(FILE_NAME, NAME) {}

UIQuestTalk::~UIQuestTalk() = default;

const BindTable& UIQuestTalk::bindTable() const {
  static const BindTable table = Binds<UIQuestTalk>(UIBase::baseTable()).KX_BIND(txtTalk);
  return table;
}

// Steps over one lead byte and its continuation bytes per character: for "aéb" and 2 it passes 1
// byte, then 2, and returns 3 bytes. The result is a view into `text` and must not outlive it.
std::string_view UIQuestTalk::firstChars(std::string_view text, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t count = 0; i < text.size(); ++count) {
    if (count == n) break;
    ++i;
    while (i < text.size() && continuation(static_cast<unsigned char>(text[i]))) ++i;
  }
  return text.substr(0, i);
}

std::size_t UIQuestTalk::charCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !continuation(static_cast<unsigned char>(c)); }));
}

std::string UIQuestTalk::shown(std::string_view part) {
  // The line holds the player's own name: escaped before the highlighter wraps it in HTML.
  return VOUtil::getMemTip(Lang::escapeHtml(part));
}

void UIQuestTalk::loadRhand() {
  UIBase::loadRhand();
  if (auto view = content())
    pressListener_ = view->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { press(); });
  fit();
}

void UIQuestTalk::setData(rt::Any value) {
  UIBase::setData(std::move(value));
  fit();
}

void UIQuestTalk::fit() {
  if (!loaded()) return;
  ScreenFit::fill(*this);
  setVisible(quest() != nullptr);
}

void UIQuestTalk::update() {
  if (!loaded()) return;
  fit();
  // Without a quest, fit() has already hidden the screen and nothing is played.
  if (quest()) restart();
}

void UIQuestTalk::hide() { stopTimer(); }

void UIQuestTalk::onRemove() {
  stopTimer();
  // The listener captures `this`, so it has to come off the view before the panel goes.
  if (auto view = content(); view && pressListener_)
    view->removeEventListener(rt::MouseEvent::MOUSE_DOWN, pressListener_);
  pressListener_ = 0;
  UIBase::onRemove();
}

void UIQuestTalk::restart() {
  stopTimer();
  txtTalk->setText("");
  gather();
  next_ = 0;
  // With the timer stopped and next_ at 0, this starts the first line. A quest without dialogue
  // goes straight to the accept panel.
  press();
}

void UIQuestTalk::gather() {
  lines_.clear();
  auto q = quest();
  if (!q || !AppUtil::db) return;
  std::vector<const DialogueDB*> rows;
  for (const auto& [id, row] : AppUtil::db->dialogue())
    if (row.quest_id == q->quest_id) rows.push_back(&row);
  // Lines play by dialogue_id, whatever order the table yields them in.
  std::sort(rows.begin(), rows.end(),
            [](const DialogueDB* a, const DialogueDB* b) { return a->dialogue_id < b->dialogue_id; });
  std::string name;
  int sex = 0;
  if (facade()) {
    if (auto user = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME)) {
      name = Lang::stripMarks(user->playerVO.player_name);
      sex = user->playerVO.sex;
    }
  }
  const std::string address = AppUtil::getLang(sex == 1 ? "@ui.boy_replace" : "@ui.sister_replace");
  for (const DialogueDB* row : rows) {
    std::string line = row->content;
    // The form of address follows the name directly, and every occurrence in the line is replaced.
    replaceAll(line, "&playername&", name + address);
    lines_.push_back(std::move(line));
  }
}

void UIQuestTalk::press() {
  if (typing()) {
    finishLine();
  } else if (next_ >= lines_.size()) {
    stopTimer();
    auto q = quest();
    AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIQuestAccept>(rt::Any(q)), UIQuestAccept::NAME);
    AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
  } else {
    startLine();
  }
}

void UIQuestTalk::startLine() {
  txtTalk->setText("");
  typed_ = 0;
  // One timer serves all lines; it is made at the first line and afterwards only reset and
  // started.
  if (!timer_) {
    timer_ = std::make_unique<rt::Timer>(TweenUtil::loop(), TICK_MS);
    timer_->onTimer = [this] { tick(); };
  }
  timer_->reset();
  timer_->start();
  // From here on tick() and finishLine() find the current line at next_ - 1.
  ++next_;
}

void UIQuestTalk::tick() {
  const std::string& line = lines_[next_ - 1];
  // The comparison is strict so that the full line is drawn before the stop. "abc" is drawn with
  // 0, 1, 2 and 3 characters, and the fifth tick, with typed_ at 4, ends the typing.
  if (typed_ > charCount(line)) {
    stopTimer();
    return;
  }
  txtTalk->setText(shown(firstChars(line, typed_)));
  ++typed_;
}

void UIQuestTalk::finishLine() {
  stopTimer();
  if (next_ > 0 && next_ <= lines_.size()) txtTalk->setText(shown(lines_[next_ - 1]));
}

void UIQuestTalk::stopTimer() {
  if (timer_) timer_->stop();
}
