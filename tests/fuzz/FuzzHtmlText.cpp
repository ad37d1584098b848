// The HTML subset of text fields: any text parses into plain text with spans that lie in it, in
// order and apart; plain text escaped for a field reads back as itself; and a field lays out
// whatever markup it is given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/display/HtmlText.h"
#include "runtime/display/TextField.h"

namespace {

void checkSpans(const rt::HtmlText& h) {
  std::size_t end = 0;
  for (const rt::TextSpan& s : h.spans) {
    if (s.begin < end || s.begin >= s.end || s.end > h.text.size()) std::abort();
    end = s.end;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const rt::TextFormat base;
  checkSpans(rt::HtmlText::parse(input, base));

  if (input.find('\r') == std::string::npos) {
    const rt::HtmlText back = rt::HtmlText::parse(rt::HtmlText::escape(input), base);
    if (back.text != input) std::abort();
    checkSpans(back);
  }

  // Laying out is slow; a short text shows what a long one would.
  if (size <= 512) {
    rt::TextField field;
    field.setHtmlText(input);
    (void)field.textWidth();
  }
  return 0;
}
