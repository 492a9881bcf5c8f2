#pragma once
// Number parsing shared by the options readers.
#include <optional>
#include <string>

// A 32-bit integer: optional sign, then decimal digits or "$" and hexadecimal digits. Nothing else.
std::optional<int> ParseInt32(const std::string& S);
// As the options text reads integers: a value longer than two characters that starts with 0x or 0X is
// hexadecimal; anything that is not a number gives Default.
int HexAwareStrToIntDef(const std::string& S, int Default);
