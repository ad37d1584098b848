#pragma once
// A scenario file: one step per line, words split on spaces, double quotes for words with
// spaces. The format is described in docs/scenarios.md.

#include <string>
#include <string_view>
#include <vector>

namespace scenario {

struct Step {
  int line = 0;
  std::vector<std::string> words;  // words[0] is the step's name
  std::string text;                // the line as written, for failure messages
};

struct Script {
  std::vector<Step> steps;
  std::string error;  // "LINE: message" when the file does not parse
};

Script parse(std::string_view text);

// Steps that set up storage or the stand-in, and so may come before the client starts.
bool mayPrecedeStart(std::string_view step);

// Checks each step's name and argument count; returns "" or "LINE: message".
std::string check(const Script& script);

}  // namespace scenario
