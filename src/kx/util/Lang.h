#pragma once
// Language tables: one table of key/value texts per loaded file, and the resolution of text
// references ("@ui.net_error") with numbered placeholders.
//
// Text from outside the client (server messages, names typed by players, other companies'
// names) must never act as a reference or as markup. Wrap it with Lang::plain() before it is
// shown or used as a placeholder argument:
//   - get() leaves a marked text alone (no reference, no placeholders);
//   - a marked argument filled into an HTML text is HTML-escaped; filled into a plain text it
//     stays marked, so the whole result is shown as plain text;
//   - controls decide what to show with Lang::show(): a text that carries the mark anywhere
//     is shown plain (marks removed), never resolved and never as HTML.
// docs/texts.md has the file format and examples.

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/core/Value.h"

class Lang {
 public:
  using Table = std::unordered_map<std::string, std::string>;

  // The invisible mark that flags outside text. It never occurs in the program's own texts.
  static constexpr std::string_view PLAIN_MARK = "\x1F";

  // The language folder under res/lang/.
  std::string lang = "cn";

  // Parses a language file and stores its table under `name`, replacing any earlier one.
  void add(const std::string& name, std::string_view text);
  // Resolves a text reference and fills its placeholders; anything unresolvable (no table,
  // no key, an empty value, a malformed reference) yields the text itself.
  std::string get(std::string_view text, const std::vector<rt::Value>& args = {}) const;

  const Table* table(const std::string& name) const;

  // Parses the file format into a table (exposed for tools and tests).
  static Table parse(std::string_view text);

  // Marks outside text as literal.
  static std::string plain(std::string_view text);
  static bool isPlain(std::string_view text) { return text.find(PLAIN_MARK) != std::string_view::npos; }
  // The text with every mark removed.
  static std::string stripMarks(std::string_view text);
  static std::string escapeHtml(std::string_view text);

  struct Shown {
    std::string text;
    bool html = false;
  };
  // What a text control shows for `text`: marked text as it stands, otherwise the resolved
  // text, as HTML when it contains "<html>".
  Shown show(std::string_view text) const;

 private:
  std::map<std::string, Table, std::less<>> tables_;
};
