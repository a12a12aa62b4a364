#pragma once

#include <string>

namespace engine {

// The one reading of numbers typed by a person (command lines, input scripts): the whole text
// must be the number, in range, with nothing before or after it.
bool ParseWholeNumber(const std::string& text, long* out);
// A finite decimal number ("0.5", "3", "1e2").
bool ParseNumber(const std::string& text, double* out);

// Control characters (a newline, a terminal escape) written as \xNN, so that a message stays one
// plain line whatever a name or path holds.
std::string EscapedControls(const std::string& text);
// A value as a message quotes it: escaped, in single quotes.
std::string Quoted(const std::string& value);

}  // namespace engine
