#pragma once
// Plain or HTML text in a box, laid out by Pango (Chinese line breaking included). The layout
// is rebuilt only when the text, the format or the box changes. Input fields take typed text
// from the stage, filtered by restrict and maxChars, and show the IME's composition at the
// caret while the player types. Limits apply to typed text only, as in a Flash-like runtime;
// code may set any text.

#include <string>

#include "runtime/display/CairoPtr.h"
#include "runtime/display/HtmlText.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/TextRestrict.h"

namespace rt {

enum class TextFieldType { Dynamic, Input };
enum class TextFieldAutoSize { None, Left, Center, Right };

class TextField : public InteractiveObject {
 public:
  // The padding between the box and the text, on each side.
  static constexpr double kGutter = 2;

  TextField();
  ~TextField() override;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  void appendText(const std::string& text);
  // The last HTML given, or the plain text escaped.
  std::string htmlText() const;
  void setHtmlText(std::string html);
  bool isHtml() const { return html_; }

  const TextFormat& defaultTextFormat() const { return format_; }
  // Also restyles the text already shown (HTML is parsed again over the new format).
  void setDefaultTextFormat(const TextFormat& format);

  // The box; setting width or height resizes it rather than scaling.
  double width() const override { return boxWidth_ * std::abs(scaleX()); }
  double height() const override { return boxHeight_ * std::abs(scaleY()); }
  void setWidth(double w) override;
  void setHeight(double h) override;
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  bool multiline() const { return multiline_; }
  void setMultiline(bool v) { multiline_ = v; }
  // The box follows the text: its left edge, centre or right edge stays in place.
  TextFieldAutoSize autoSize() const { return autoSize_; }
  void setAutoSize(TextFieldAutoSize v);
  // Size of the laid-out text, without the padding.
  double textWidth() const;
  double textHeight() const;
  int numLines() const;

  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }
  TextFieldType type() const { return type_; }
  void setType(TextFieldType t);
  bool displayAsPassword() const { return password_; }
  void setDisplayAsPassword(bool v);
  int maxChars() const { return maxChars_; }  // 0: no limit
  void setMaxChars(int n) { maxChars_ = std::max(n, 0); }
  const std::string& restrict() const { return restrict_.spec(); }
  void setRestrict(std::string_view spec) { restrict_ = TextRestrict(spec); }

  // ---- input, driven by the stage while the field has the focus ----
  int caretIndex() const { return caret_; }
  void setCaretIndex(int index);
  // Typed text: textInput (cancelable) is dispatched first, then what restrict and maxChars
  // allow is inserted at the caret and change is dispatched. Returns whether text went in.
  bool userInput(const std::string& typed);
  // The IME's text being composed, shown at the caret but not part of the text.
  void setComposition(std::string text, int cursor);
  const std::string& composition() const { return composition_; }
  // Editing keys (backspace, delete, arrows, home, end, enter in multiline fields).
  void handleKey(int keyCode);
  bool focused() const { return focused_; }
  void setFocused(bool v);
  // The href of the link under a point in local space, or "".
  std::string linkAt(Point local) const;
  // The caret's rectangle in local space, for placing the IME window.
  Rect caretRect() const;

  Rect contentBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }
  void drawContent(cairo_t* cr) const override;

 private:
  void changed();
  void ensureLayout() const;
  void updateScroll() const;
  void applyAutoSize();
  void editText(std::string text, int caret);
  void placeCaretAfterNewText();
  std::string shownText(std::size_t& caretByte) const;

  std::string text_;
  std::string htmlSource_;
  bool html_ = false;
  HtmlText parsed_;
  TextFormat format_;
  double boxWidth_ = 100, boxHeight_ = 100;
  bool wordWrap_ = false, multiline_ = false, selectable_ = true, password_ = false, focused_ = false;
  TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
  TextFieldType type_ = TextFieldType::Dynamic;
  int maxChars_ = 0;
  TextRestrict restrict_;
  int caret_ = 0;
  std::string composition_;
  int compositionCursor_ = 0;
  mutable LayoutPtr layout_;
  mutable bool layoutDirty_ = true;
  mutable std::size_t caretByte_ = 0;
  mutable double scrollX_ = 0;
};

}  // namespace rt
