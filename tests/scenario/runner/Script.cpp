/*
 * Reads scenario text into steps and checks them without running any. parse cuts the text into
 * lines and each line into words, stopping at the first unterminated quote; check then walks the
 * steps in order, looks each name up in one of two tables of argument counts, follows whether the
 * client has been started and applies the rules of single steps. check doesn't look at
 * Script::error, so a caller has to test that first. Both report only the first problem, with its
 * line number in front.
 */
#include "Script.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace scenario {

namespace {

// Splits a line into words; returns false on an unterminated quote.
bool split(std::string_view line, std::vector<std::string>& words) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // Blanks at the end of a line stop here and add no empty word; an empty word comes only from a
    // pair of quotes with nothing between them.
    if (i >= line.size()) break;
    std::string word;
    // A quote counts only where a word begins: a"b c" gives the words a"b and c". A closing quote
    // ends its word even with no blank after it.
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // Within quotes \n is a line break and a backslash before any other character yields that
        // character, which is how a quote or a backslash is written. Outside quotes a backslash is
        // an ordinary character.
        if (c == '\\' && i < line.size()) {
          char e = line[i++];
          word += e == 'n' ? '\n' : e;
        } else {
          word += c;
        }
      }
      if (!closed) return false;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return true;
}

// Both bounds are inclusive.
struct Arity {
  size_t min, max;
};

// Argument counts of every step, after its name (and after "expect WHAT" for expectations).
const std::map<std::string, Arity, std::less<>>& steps() {
  static const std::map<std::string, Arity, std::less<>> table = {
      {"start", {0, 0}},      {"restart", {0, 0}}, {"storage", {2, 2}}, {"standin", {0, 10}},    {"wait", {1, 1}},
      {"press", {1, 1}},      {"type", {2, 2}},    {"enter", {1, 1}},   {"drag", {4, 4}},        {"show", {1, 2}},
      {"hide", {1, 1}},       {"msg", {1, 1}},     {"showMsg", {1, 1}}, {"showConfirm", {1, 1}}, {"loading", {1, 1}},
      {"screenshot", {1, 1}}, {"send", {1, 1}},    {"call", {1, 8}},    {"fault", {1, 11}},      {"expire", {0, 0}},
      {"hold", {0, 0}},       {"next", {0, 1}},    {"clear", {1, 1}},   {"watch", {1, 1}},       {"seed", {2, 3}},
      {"serverlist", {1, 3}}, {"update", {1, 1}},  {"resize", {2, 2}},  {"random", {2, 2}},      {"midnight", {1, 1}},
  };
  return table;
}

const std::map<std::string, Arity, std::less<>>& expectations() {
  static const std::map<std::string, Arity, std::less<>> table = {
      {"shown", {1, 1}},   {"hidden", {1, 1}},  {"text", {2, 2}},    {"visible", {1, 1}},   {"invisible", {1, 1}},
      {"blocked", {1, 1}}, {"msg", {1, 1}},     {"msgs", {1, 1}},    {"dialog", {1, 1}},    {"loading", {1, 1}},
      {"storage", {1, 2}}, {"called", {2, 2}},  {"top", {1, 1}},     {"greyed", {1, 1}},    {"ungreyed", {1, 1}},
      {"state", {1, 1}},   {"clock", {1, 1}},   {"literal", {2, 2}}, {"requested", {2, 2}}, {"model", {2, 2}},
      {"sent", {1, 9}},    {"notsent", {1, 1}}, {"picture", {2, 2}}, {"bounds", {5, 5}},    {"sends", {2, 2}},
      {"guide", {3, 3}},   {"noguide", {0, 0}},
  };
  return table;
}

// Accepts an optional minus and then digits only, so "-", "+5" and "1.5" fail. It judges the form,
// not whether the value fits an integer type.
bool isNumber(const std::string& s) {
  if (s.empty()) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// The options of standin and fault: "" when they are understood.
std::string checkOptions(const Step& s) {
  const auto& w = s.words;
  if (w[0] == "standin") {
    // Options may come in any order. One that takes a value skips it with the extra ++i, so in
    // `version player` the second word is a text, not the option. An option whose value is missing
    // falls through to the message.
    for (size_t i = 1; i < w.size(); ++i) {
      if (w[i] == "player") continue;
      if ((w[i] == "clock" && i + 1 < w.size() && isNumber(w[i + 1])) ||
          ((w[i] == "version" || w[i] == "list" || w[i] == "files") && i + 1 < w.size())) {
        ++i;
        continue;
      }
      return "standin takes clock SECONDS, version TEXT, list PATH, files PATH and player";
    }
  } else if (w[0] == "fault") {
    static const char* kinds[] = {"drop", "http500", "truncated", "garbled", "slow", "errno"};
    // w[1] exists because check compares the argument count before it calls this function.
    if (std::find(std::begin(kinds), std::end(kinds), w[1]) == std::end(kinds))
      return "no fault '" + w[1] + "' (drop, http500, truncated, garbled, slow, errno)";
    // The step's name and the kind make two words and each option adds two, so the total is even:
    // `fault slow delayMs 500` has 4 words, and without the 500 it has 3 and is refused.
    if (w.size() % 2 != 0) return "fault options come in pairs";
    for (size_t i = 2; i + 1 < w.size(); i += 2) {
      const std::string& key = w[i];
      bool numeric = key == "count" || key == "delayMs" || key == "errno";
      if (!numeric && key != "method" && key != "errmsg") return "no fault option '" + key + "'";
      if (numeric && !isNumber(w[i + 1])) return key + " takes a whole number";
    }
  }
  return "";
}

}  // namespace

bool mayPrecedeStart(std::string_view step) {
  return step == "storage" || step == "standin" || step == "watch" || step == "seed" || step == "serverlist" ||
         step == "update" || step == "random";
}

Script parse(std::string_view text) {
  Script script;
  // A UTF-8 byte order mark would otherwise become part of the first word.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line break leaves end at npos; emptying the text then ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Blank and comment lines are counted too, so the numbers match those an editor shows.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t first = line.find_first_not_of(" \t");
    // A # starts a comment only as the first non-blank character; later in a line it belongs to a
    // word. Skipping blank lines here also guarantees each step at least one word, which check
    // relies on for words[0].
    if (first == std::string_view::npos || line[first] == '#') continue;
    Step step;
    step.line = number;
    step.text = std::string(line.substr(first));
    if (!split(line, step.words)) {
      // The steps read before this line stay in the script beside the error.
      script.error = std::to_string(number) + ": unterminated quote";
      return script;
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

std::string check(const Script& script) {
  auto fail = [](const Step& s, const std::string& why) { return std::to_string(s.line) + ": " + why; };
  bool started = false;
  for (const auto& s : script.steps) {
    const std::string& name = s.words[0];
    size_t args = s.words.size() - 1;
    Arity arity{};
    if (name == "expect") {
      if (args == 0) return fail(s, "expect what?");
      auto it = expectations().find(s.words[1]);
      if (it == expectations().end()) return fail(s, "unknown expectation '" + s.words[1] + "'");
      arity = it->second;
      // WHAT is not an argument: `expect text A B` has 3 words after the name, less one makes 2,
      // which fits {2, 2}.
      --args;
    } else {
      auto it = steps().find(name);
      if (it == steps().end()) return fail(s, "unknown step '" + name + "'");
      arity = it->second;
    }
    // This has to stay ahead of the rules below, which index words by position without testing the
    // size again.
    if (args < arity.min || args > arity.max) return fail(s, "wrong number of arguments");
    if (name == "start") {
      if (started) return fail(s, "the client is already started (use restart)");
      started = true;
    } else if (name == "restart" && !started) {
      return fail(s, "restart before start");
    } else if (!started && !mayPrecedeStart(name)) {
      // Expectations are refused here as well, since mayPrecedeStart doesn't list "expect".
      return fail(s, "'" + name + "' before start");
    }
    if (name == "expect" && s.words[1] == "clock" && !isNumber(s.words[2])) return fail(s, "clock takes seconds");
    if (std::string why = checkOptions(s); !why.empty()) return fail(s, why);
    if (name == "wait" && !isNumber(s.words[1])) return fail(s, "wait takes milliseconds");
    // words[1] is what gets dragged and is not checked; the three numbers follow it.
    if (name == "drag" && !(isNumber(s.words[2]) && isNumber(s.words[3]) && isNumber(s.words[4])))
      return fail(s, "drag takes DX DY MS in whole numbers");
    if (name == "midnight" && !isNumber(s.words[1])) return fail(s, "midnight takes milliseconds");
    if (name == "resize" && !(isNumber(s.words[1]) && isNumber(s.words[2])))
      return fail(s, "resize takes WIDTH HEIGHT in whole numbers");
    // Skipping three words passes over expect, bounds and the name, leaving the four numbers.
    if (name == "expect" && s.words[1] == "bounds" &&
        !std::all_of(s.words.begin() + 3, s.words.end(), [](const std::string& w) { return isNumber(w); }))
      return fail(s, "bounds takes X Y WIDTH HEIGHT in whole numbers");
    if (name == "expect" && s.words[1] == "msgs" && !isNumber(s.words[2])) return fail(s, "msgs takes a count");
    if (name == "expect" && s.words[1] == "guide" && s.words[4] != "L" && s.words[4] != "R")
      return fail(s, "guide takes the side L or R");
    if (name == "expect" && s.words[1] == "called" && !isNumber(s.words[3])) return fail(s, "called takes a count");
    if (name == "expect" && s.words[1] == "sends" && !isNumber(s.words[3])) return fail(s, "sends takes a count");
    if (name == "expect" && s.words[1] == "requested" && !isNumber(s.words[3]))
      return fail(s, "requested takes a count");
    if (name == "seed" && s.words[1] != "player" && s.words[1] != "world")
      return fail(s, "seed takes player [ACCOUNT] DATA or world DATA");
    // The table allows 2 or 3 arguments for the sake of the optional ACCOUNT; world has none, so
    // exactly 3 words remain.
    if (name == "seed" && s.words[1] == "world" && s.words.size() != 3) return fail(s, "seed world takes one DATA");
    // `serverlist 3` and `serverlist 3 version 1.2` pass. The table also admits `serverlist 3
    // version`, which the next rule refuses for its missing TEXT.
    if (name == "serverlist" && !(isNumber(s.words[1]) && (s.words.size() == 2 || s.words[2] == "version")))
      return fail(s, "serverlist takes COUNT [version TEXT]");
    if (name == "serverlist" && s.words.size() == 3) return fail(s, "serverlist takes COUNT [version TEXT]");
  }
  if (!started) return "1: no start step";
  return "";
}

}  // namespace scenario
