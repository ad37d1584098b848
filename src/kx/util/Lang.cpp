/*
 * Turns language files into key/value tables and resolves "@table.key" references against them.
 * add() parses a file's text and stores the table under its name; get() looks a reference up there
 * and passes the result to VOUtil::format for the placeholders. The plain mark is tested before
 * anything else, so marked text skips both steps. show() tests for it again after resolving,
 * because a marked argument can carry its mark into the result.
 */
#include "kx/util/Lang.h"

#include "kx/util/VOUtil.h"

namespace {

bool isKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The length of the key when the line starts an entry ("key=..."), else 0.
std::size_t entryKeyLength(std::string_view line) {
  // "see a=b" stops at the space and "=x" has no key, so both give 0 and parse() treats them as
  // continuation lines.
  std::size_t i = 0;
  while (i < line.size() && isKeyChar(line[i])) ++i;
  return (i > 0 && i < line.size() && line[i] == '=') ? i : 0;
}

}  // namespace

Lang::Table Lang::parse(std::string_view text) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  // The mark's bytes are not key characters; left in place, they would keep the first line from
  // being recognised as an entry.
  if (text.substr(0, bom.size()) == bom) text.remove_prefix(bom.size());

  Table table;
  // The value that continuation lines extend. Pointers to unordered_map elements survive
  // rehashing, so it stays valid while entries are added. Text before the first entry is dropped.
  std::string* last = nullptr;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    // Skipped inside a multi-line value too, so a value cannot hold an empty line or one starting
    // with "//".
    if (line.empty() || line.substr(0, 2) == "//") continue;
    if (std::size_t k = entryKeyLength(line)) {
      std::string& value = table[std::string(line.substr(0, k))];
      // A repeated key starts over: the later value replaces the earlier one. Only the first '='
      // splits, so "a=b=c" gives "b=c".
      value.assign(line.substr(k + 1));
      last = &value;
    } else if (last) {
      last->append("\n").append(line);
    }
  }
  return table;
}

void Lang::add(const std::string& name, std::string_view text) { tables_[name] = parse(text); }

const Lang::Table* Lang::table(const std::string& name) const {
  auto it = tables_.find(name);
  return it == tables_.end() ? nullptr : &it->second;
}

std::string Lang::get(std::string_view text, const std::vector<rt::Value>& args) const {
  if (isPlain(text)) return std::string(text);

  const std::string* value = nullptr;
  if (!text.empty() && text[0] == '@') {
    std::string_view ref = text.substr(1);
    std::size_t dot = ref.find('.');
    // Exactly one dot is accepted: "@ui.a.b" is not looked up.
    if (dot != std::string_view::npos && ref.find('.', dot + 1) == std::string_view::npos) {
      auto t = tables_.find(ref.substr(0, dot));
      if (t != tables_.end()) {
        auto v = t->second.find(std::string(ref.substr(dot + 1)));
        if (v != t->second.end() && !v->second.empty()) value = &v->second;
      }
    }
  }
  // Unresolved text has its placeholders filled as well, so a literal "Level {0}" works without a
  // table entry.
  return VOUtil::format(value ? std::string_view(*value) : text, args);
}

std::string Lang::plain(std::string_view text) {
  std::string out(PLAIN_MARK);
  out.append(text);
  return out;
}

std::string Lang::stripMarks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != PLAIN_MARK[0]) out.push_back(c);
  return out;
}

std::string Lang::escapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

Lang::Shown Lang::show(std::string_view text) const {
  if (isPlain(text)) return {stripMarks(text), false};
  Shown s{get(text), false};
  if (isPlain(s.text)) {
    s.text = stripMarks(s.text);
  } else {
    s.html = s.text.find("<html>") != std::string::npos;
  }
  return s;
}
