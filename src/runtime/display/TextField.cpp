/*
 * Turns a field's text, format and box into one cached Pango layout, and edits the text from typed
 * input. Setters and edits end in changed(), which marks the layout dirty, lets auto-sizing
 * measure it and asks for a redraw; measuring, hit testing and drawing all go through
 * ensureLayout(), which rebuilds only when dirty. A rebuild also settles caretByte_ and scrollX_,
 * so both are current only after that call. The caret is counted in code points while Pango works
 * in bytes, and composed text is mixed into the shown string but not into text_.
 */
#include "runtime/display/TextField.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>

#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextEvent.h"
#include "runtime/display/Utf8.h"

namespace rt {

namespace {

constexpr const char* kFallbackFont = "Noto Sans CJK SC";

// One context for every field. Metrics are not hinted, so a layout keeps its size at
// whatever scale it is drawn.
PangoContext* sharedContext() {
  // Built on first use and kept for the life of the process. Unhinted outlines and unrounded glyph
  // positions keep line widths proportional to the font size.
  static PangoContext* ctx = [] {
    PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(c, o);
    cairo_font_options_destroy(o);
    pango_context_set_round_glyph_positions(c, FALSE);
    return c;
  }();
  return ctx;
}

// The fallback follows the chosen font in a comma-separated list, so Pango can take glyphs the
// first font lacks from the second.
std::string family(const TextFormat& f) { return f.font.empty() ? kFallbackFont : f.font + "," + kFallbackFont; }

// Takes ownership of the attribute by handing it to the list. Offsets are bytes of the shown
// string, with the end exclusive; npos stretches the attribute to the end of whatever text is laid
// out.
void addAttr(PangoAttrList* list, PangoAttribute* a, std::size_t begin, std::size_t end) {
  a->start_index = static_cast<guint>(begin);
  a->end_index = end == std::string::npos ? G_MAXUINT : static_cast<guint>(end);
  pango_attr_list_insert(list, a);
}

// Widens an 8-bit channel to Pango's 16 bits: 0xff * 257 is 65535, so full intensity stays full
// and 0 stays 0.
guint16 channel(std::uint32_t c, int shift) { return static_cast<guint16>(((c >> shift) & 0xff) * 257); }

// Adds just what differs from base, because the layout's font description already carries base.
// Colour has no place in that description, so it is added for each run, and underline whenever it
// is set.
void addFormat(PangoAttrList* list, const TextFormat& f, const TextFormat& base, std::size_t begin, std::size_t end) {
  if (f.font != base.font) addAttr(list, pango_attr_family_new(family(f).c_str()), begin, end);
  if (f.size != base.size)
    addAttr(list, pango_attr_size_new_absolute(static_cast<int>(f.size * PANGO_SCALE)), begin, end);
  if (f.bold != base.bold)
    addAttr(list, pango_attr_weight_new(f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL), begin, end);
  if (f.italic != base.italic)
    addAttr(list, pango_attr_style_new(f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL), begin, end);
  addAttr(list, pango_attr_foreground_new(channel(f.color, 16), channel(f.color, 8), channel(f.color, 0)), begin, end);
  if (f.underline) addAttr(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), begin, end);
}

PangoAlignment pangoAlign(TextAlign a) {
  switch (a) {
    case TextAlign::Center:
      return PANGO_ALIGN_CENTER;
    case TextAlign::Right:
      return PANGO_ALIGN_RIGHT;
    case TextAlign::Left:
      break;
  }
  return PANGO_ALIGN_LEFT;
}

}  // namespace

TextField::TextField() {
  // A field taken off the stage gives up the focus, so typing and the IME stop with it.
  addEventListener(Event::REMOVED_FROM_STAGE, [this](Event& e) {
    if (e.target() == this && stage() && stage()->focus() == this) stage()->setFocus(nullptr);
  });
  // Clicks on links become link events carrying the text after "event:".
  addEventListener(MouseEvent::CLICK, [this](Event& e) {
    auto& me = static_cast<MouseEvent&>(e);
    if (e.target() != this) return;
    // Stage coordinates are converted to local ones first, since linkAt() measures from the
    // field's own corner.
    std::string href = linkAt(globalToLocal({me.stageX(), me.stageY()}));
    if (href.rfind("event:", 0) != 0) return;
    // Six is the length of "event:", so "event:shop" is sent as "shop". The event lives on the
    // stack and must not be kept by a listener after dispatch.
    TextEvent link(TextEvent::LINK, href.substr(6));
    dispatchEvent(link);
  });
}

TextField::~TextField() = default;

// Replaces everything and drops any HTML state, so htmlText() then answers with the escaped plain
// text. No change event is sent here; that belongs to editText(), the path for typed edits.
void TextField::setText(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  text_ = std::move(text);
  html_ = false;
  htmlSource_.clear();
  parsed_ = {};
  placeCaretAfterNewText();
  changed();
}

void TextField::appendText(const std::string& text) {
  if (html_) {
    // The addition is escaped so that its markup characters show as text, and the whole source is
    // parsed again to keep spans and text in step.
    setHtmlText(htmlSource_ + HtmlText::escape(text));
  } else {
    setText(text_ + text);
  }
}

std::string TextField::htmlText() const { return html_ ? htmlSource_ : HtmlText::escape(text_); }

void TextField::setHtmlText(std::string html) {
  htmlSource_ = std::move(html);
  parsed_ = HtmlText::parse(htmlSource_, format_);
  text_ = parsed_.text;
  html_ = true;
  placeCaretAfterNewText();
  changed();
}

void TextField::placeCaretAfterNewText() {
  // Text put in by code while the player is typing (a remembered name, say) is followed by
  // what they type next, as when they focused a field that already held it.
  int length = static_cast<int>(utf8::length(text_));
  caret_ = focused_ ? length : std::min(caret_, length);
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
  if (format == format_) return;
  format_ = format;
  // The parsed spans were built over the old default format, so they must be rebuilt before the
  // layout reads them.
  if (html_) parsed_ = HtmlText::parse(htmlSource_, format_);
  changed();
}

void TextField::setWidth(double w) {
  // Stores the box in unscaled units: asking for 200 at a scaleX of 2 stores 100, which width()
  // reports as 200 again. The small floor avoids dividing by zero, and negative sizes become 0.
  w = std::max(w / std::max(std::abs(scaleX()), 1e-9), 0.0);
  if (w == boxWidth_) return;
  boxWidth_ = w;
  changed();
}

void TextField::setHeight(double h) {
  h = std::max(h / std::max(std::abs(scaleY()), 1e-9), 0.0);
  if (h == boxHeight_) return;
  boxHeight_ = h;
  changed();
}

void TextField::setWordWrap(bool v) {
  if (v == wordWrap_) return;
  wordWrap_ = v;
  changed();
}

void TextField::setAutoSize(TextFieldAutoSize v) {
  if (v == autoSize_) return;
  autoSize_ = v;
  changed();
}

void TextField::setType(TextFieldType t) {
  type_ = t;
  if (t != TextFieldType::Input && focused_) setFocused(false);
}

void TextField::setDisplayAsPassword(bool v) {
  if (v == password_) return;
  password_ = v;
  changed();
}

// Returns what is drawn and sets caretByte to the caret's byte offset, before any composition. For
// "né" with the caret at 2, that is byte 3 in plain view but 2 as a password, where each character
// is a one-byte asterisk.
std::string TextField::shownText(std::size_t& caretByte) const {
  std::string shown;
  if (password_) {
    shown.assign(utf8::length(text_), '*');
    caretByte = static_cast<std::size_t>(caret_);
  } else {
    shown = text_;
    caretByte = utf8::offsetOf(text_, static_cast<std::size_t>(caret_));
  }
  if (!composition_.empty()) shown.insert(caretByte, composition_);
  return shown;
}

// Const callers may trigger this, hence the mutable layout members. The text must be set before
// the attributes, because computing it also sets caretByte_, which the span shifts below depend
// on.
void TextField::ensureLayout() const {
  if (layout_ && !layoutDirty_) return;
  if (!layout_) layout_.reset(pango_layout_new(sharedContext()));
  PangoLayout* layout = layout_.get();
  std::string shown = shownText(caretByte_);
  pango_layout_set_text(layout, shown.data(), static_cast<int>(shown.size()));

  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, family(format_).c_str());
  // An absolute size is in device units, so format sizes count as pixels and not as points.
  pango_font_description_set_absolute_size(desc, format_.size * PANGO_SCALE);
  pango_font_description_set_weight(desc, format_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc, format_.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);

  AttrListPtr attrs(pango_attr_list_new());
  std::size_t comp = composition_.size();
  // Span offsets refer to the real text and would not match a row of asterisks, so a password
  // field uses the default format throughout.
  if (html_ && !password_) {
    for (auto& s : parsed_.spans) {
      std::size_t b = s.begin, e = s.end;
      if (comp) {
        // Moves spans past the inserted composition. With the caret at byte 4 and 3 composed
        // bytes, a span 0-4 becomes 0-7 and a span 4-9 becomes 7-12, so composed text takes the
        // look of what precedes it. A span starting at 0 stays put and stretches, as nothing
        // precedes it.
        if (b >= caretByte_ && b > 0) b += comp;
        if (e >= caretByte_) e += comp;
      }
      addFormat(attrs.get(), s.format, format_, b, e);
    }
  } else {
    addFormat(attrs.get(), format_, format_, 0, std::string::npos);
  }
  if (comp) addAttr(attrs.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), caretByte_, caretByte_ + comp);
  pango_layout_set_attributes(layout, attrs.get());

  TextAlign align = html_ ? parsed_.align : format_.align;
  pango_layout_set_alignment(layout, pangoAlign(align));
  pango_layout_set_spacing(layout, static_cast<int>(format_.leading * PANGO_SCALE));
  int inner = static_cast<int>(std::max(boxWidth_ - 2 * kGutter, 0.0) * PANGO_SCALE);
  if (wordWrap_) {
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout, inner);
  } else {
    // A width of -1 turns wrapping off, and then only explicit newlines break lines.
    pango_layout_set_width(layout, -1);
    if (align != TextAlign::Left) {
      // Aligning needs a width; one at least as wide as the text never wraps it.
      int natural = 0;
      pango_layout_get_size(layout, &natural, nullptr);
      // With a 100-pixel box the inner width is 96; text 120 pixels wide gets 120, and shorter
      // text is aligned within the 96.
      pango_layout_set_width(layout, std::max(inner, natural));
    }
  }
  // Cleared before scrolling is worked out, since updateScroll() reads the finished layout
  // directly.
  layoutDirty_ = false;
  updateScroll();
}

void TextField::updateScroll() const {
  // A single-line input field scrolls sideways to keep the caret in view.
  if (type_ != TextFieldType::Input || wordWrap_) {
    scrollX_ = 0;
    return;
  }
  double inner = std::max(boxWidth_ - 2 * kGutter, 0.0);
  PangoRectangle logical, strong;
  pango_layout_get_extents(layout_.get(), nullptr, &logical);
  // While composing, the caret to follow is the IME's cursor inside the composition, so its
  // character count is turned into bytes and added.
  std::size_t at = caretByte_;
  if (!composition_.empty())
    at += utf8::offsetOf(composition_, static_cast<std::size_t>(std::max(compositionCursor_, 0)));
  pango_layout_get_cursor_pos(layout_.get(), static_cast<int>(at), &strong, nullptr);
  double caretX = static_cast<double>(strong.x) / PANGO_SCALE;
  double textW = static_cast<double>(logical.width) / PANGO_SCALE;
  // One pixel is left for the caret itself: with the caret at 150 and an inner width of 96, the
  // scroll becomes 55.
  if (caretX - scrollX_ > inner) scrollX_ = caretX - inner + 1;
  if (caretX < scrollX_) scrollX_ = caretX;
  // Limits the scroll to the end of the text, so deleting characters pulls the rest back into view
  // and text that fits is not scrolled.
  scrollX_ = std::clamp(scrollX_, 0.0, std::max(0.0, textW + 1 - inner));
}

double TextField::textWidth() const {
  ensureLayout();
  PangoRectangle logical;
  pango_layout_get_extents(layout_.get(), nullptr, &logical);
  return static_cast<double>(logical.width) / PANGO_SCALE;
}

double TextField::textHeight() const {
  ensureLayout();
  PangoRectangle logical;
  pango_layout_get_extents(layout_.get(), nullptr, &logical);
  return static_cast<double>(logical.height) / PANGO_SCALE;
}

int TextField::numLines() const {
  ensureLayout();
  return pango_layout_get_line_count(layout_.get());
}

// Measures the text, then moves x so that the anchored edge stays put. Shrinking from 100 to 60 at
// scale 1 moves x by 20 for Center and 40 for Right; Left leaves it alone. With word wrap the
// width is kept and only the height follows.
void TextField::applyAutoSize() {
  if (autoSize_ == TextFieldAutoSize::None) return;
  double h = textHeight() + 2 * kGutter;
  double w = wordWrap_ ? boxWidth_ : textWidth() + 2 * kGutter;
  double dx = (boxWidth_ - w) * scaleX();
  if (autoSize_ == TextFieldAutoSize::Center) setX(x() + dx / 2);
  if (autoSize_ == TextFieldAutoSize::Right) setX(x() + dx);
  if (w != boxWidth_) layoutDirty_ = true;  // alignment depends on the width
  boxWidth_ = w;
  boxHeight_ = h;
}

void TextField::changed() {
  layoutDirty_ = true;
  applyAutoSize();
  invalidate();
}

void TextField::setCaretIndex(int index) {
  index = std::clamp(index, 0, static_cast<int>(utf8::length(text_)));
  if (index == caret_) return;
  caret_ = index;
  // The byte offset and the scroll are derived from the caret during a layout rebuild, so moving
  // it needs one although the text is the same.
  layoutDirty_ = true;
  invalidate();
}

// Common end of the typed edits: the result is plain text even if the field held HTML. The caller
// gives the caret as a code point index into the new text. The event goes out last, so listeners
// see the finished state.
void TextField::editText(std::string text, int caret) {
  text_ = std::move(text);
  html_ = false;
  htmlSource_.clear();
  parsed_ = {};
  caret_ = caret;
  changed();
  Event change(Event::CHANGE, true);
  dispatchEvent(change);
}

bool TextField::userInput(const std::string& typed) {
  if (type_ != TextFieldType::Input || typed.empty()) return false;
  TextEvent input(TextEvent::TEXT_INPUT, typed, true);
  dispatchEvent(input);
  if (input.isDefaultPrevented()) return false;
  // Decoded after the dispatch, so text or caret changes made by a textInput listener are taken
  // into account.
  auto cps = utf8::decode(text_);
  std::vector<char32_t> add;
  for (char32_t c : utf8::decode(typed)) {
    if (c == U'\r') c = U'\n';
    // A newline passes only in multiline fields and is not subject to restrict; other control
    // characters are dropped.
    if (c == U'\n' ? !multiline_ : c < 0x20 || c == 0x7f) continue;
    if (c != U'\n' && !restrict_.allows(c)) continue;
    add.push_back(c);
  }
  if (maxChars_ > 0) {
    // With maxChars 5 and 3 characters present, room is 2 and the rest of a longer input is cut.
    // Text already over the limit gives 0, which also keeps the unsigned subtraction from
    // wrapping.
    std::size_t room = cps.size() >= static_cast<std::size_t>(maxChars_) ? 0 : maxChars_ - cps.size();
    if (add.size() > room) add.resize(room);
  }
  if (add.empty()) return false;
  std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(caret_), cps.size());
  cps.insert(cps.begin() + static_cast<std::ptrdiff_t>(at), add.begin(), add.end());
  editText(utf8::encode(cps), static_cast<int>(at + add.size()));
  return true;
}

void TextField::setComposition(std::string text, int cursor) {
  if (text == composition_ && cursor == compositionCursor_) return;
  composition_ = std::move(text);
  compositionCursor_ = cursor;
  // Composed text takes part in the layout and in auto-sizing, so it needs the full refresh, but
  // no change event, as text_ is untouched.
  changed();
}

void TextField::handleKey(int keyCode) {
  // While a composition is open, editing keys are ignored so that they don't alter the text around
  // it.
  if (type_ != TextFieldType::Input || !composition_.empty()) return;
  auto cps = utf8::decode(text_);
  int n = static_cast<int>(cps.size());
  switch (keyCode) {
    case Keyboard::BACKSPACE:
      if (caret_ > 0) {
        cps.erase(cps.begin() + caret_ - 1);
        editText(utf8::encode(cps), caret_ - 1);
      }
      break;
    case Keyboard::DELETE:
      if (caret_ < n) {
        cps.erase(cps.begin() + caret_);
        editText(utf8::encode(cps), caret_);
      }
      break;
    case Keyboard::LEFT:
      // Stepping past either end is harmless because setCaretIndex() clamps.
      setCaretIndex(caret_ - 1);
      break;
    case Keyboard::RIGHT:
      setCaretIndex(caret_ + 1);
      break;
    case Keyboard::HOME:
      setCaretIndex(0);
      break;
    case Keyboard::END:
      setCaretIndex(n);
      break;
    case Keyboard::ENTER:
      // Goes through userInput(), so Enter can be cancelled and counts against maxChars like any
      // typed character.
      if (multiline_) userInput("\n");
      break;
    default:
      break;
  }
}

// Gaining the focus puts the caret at the end; losing it discards unfinished composition.
void TextField::setFocused(bool v) {
  if (v == focused_) return;
  focused_ = v;
  if (!v) composition_.clear();
  if (v) caret_ = static_cast<int>(utf8::length(text_));
  changed();
}

std::string TextField::linkAt(Point local) const {
  if (!html_ || password_) return {};
  ensureLayout();
  int index = 0, trailing = 0;
  // Undoes the offset used in drawContent(): the gutter comes off and the sideways scroll is added
  // back. Points outside the text give no link.
  if (!pango_layout_xy_to_index(layout_.get(), static_cast<int>((local.x - kGutter + scrollX_) * PANGO_SCALE),
                                static_cast<int>((local.y - kGutter) * PANGO_SCALE), &index, &trailing)) {
    return {};
  }
  auto at = static_cast<std::size_t>(index);
  std::size_t comp = composition_.size();
  // Maps the shown offset back to the parsed text: with the caret at byte 4 and 3 composed bytes,
  // offset 8 becomes 5. Composed text itself has no link.
  if (comp && at >= caretByte_) {
    if (at < caretByte_ + comp) return {};
    at -= comp;
  }
  for (auto& s : parsed_.spans) {
    if (at >= s.begin && at < s.end) return s.href;
  }
  return {};
}

Rect TextField::caretRect() const {
  ensureLayout();
  std::size_t at = caretByte_;
  if (!composition_.empty())
    at += utf8::offsetOf(composition_, static_cast<std::size_t>(std::max(compositionCursor_, 0)));
  PangoRectangle strong;
  pango_layout_get_cursor_pos(layout_.get(), static_cast<int>(at), &strong, nullptr);
  return {kGutter + static_cast<double>(strong.x) / PANGO_SCALE - scrollX_,
          kGutter + static_cast<double>(strong.y) / PANGO_SCALE, 1, static_cast<double>(strong.height) / PANGO_SCALE};
}

void TextField::drawContent(cairo_t* cr) const {
  // Must come before scrollX_ is read below, since a rebuild may change it.
  ensureLayout();
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
  // Keeps scrolled or overlong text inside the box; the restore at the end lifts the clip.
  cairo_clip(cr);
  cairo_move_to(cr, kGutter - scrollX_, kGutter);
  pango_cairo_show_layout(cr, layout_.get());
  if (focused_ && type_ == TextFieldType::Input) {
    Rect c = caretRect();
    cairo_set_source_rgb(cr, ((format_.color >> 16) & 0xff) / 255.0, ((format_.color >> 8) & 0xff) / 255.0,
                         (format_.color & 0xff) / 255.0);
    cairo_rectangle(cr, c.x, c.y, c.width, c.height);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace rt

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps process-long caches that it never frees; the leak checker would report
// them in every program that lays out text. libdbus, which SDL opens in a real window, keeps its
// connection's buffers the same way.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
#endif
