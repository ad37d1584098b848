#include "kx/view/state/login/LoginCheck.h"

#include "runtime/display/Utf8.h"

std::string LoginCheck::removeSpaces(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

std::size_t LoginCheck::ansiLength(std::string_view text) {
  std::size_t n = 0;
  for (char32_t cp : rt::utf8::decode(text)) n += cp < 0x80 ? 1 : 2;
  return n;
}

// A value of spaces only would be sent as an empty one: refused as empty instead.
std::string LoginCheck::signIn(std::string_view name, std::string_view pass, std::string_view placeholder) {
  if (removeSpaces(name).empty() || name == placeholder) return "@ui.reg_tip_name_empty";
  if (removeSpaces(pass).empty()) return "@ui.reg_tip_pass_empty";
  return {};
}

// The panel sends nothing its length checks refuse, so a value of spaces only passes the
// emptiness test here and is refused by its length once the spaces are gone.
std::string LoginCheck::registration(std::string_view name, std::string_view pass) {
  if (name.empty()) return "@ui.reg_tip_name_empty";
  if (pass.empty()) return "@ui.reg_tip_pass_empty";
  const std::string n = removeSpaces(name);
  const std::string p = removeSpaces(pass);
  const auto nl = ansiLength(n);
  if (nl < MIN_LENGTH || nl > MAX_LENGTH) return "@ui.reg_tip_name_len";
  const auto pl = ansiLength(p);
  if (pl < MIN_LENGTH || pl > MAX_LENGTH) return "@ui.reg_tip_pass_len";
  return {};
}
