/*
 * Reads named colours from text and looks them up by exact name. Parse fills the map line by line,
 * and a repeated name takes its last colour.
 */
#include "tools/skinforge/Palette.h"

#include <sstream>
#include <stdexcept>

namespace {

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

}  // namespace

Palette Palette::Parse(const std::string& Text) {
  Palette p;
  std::istringstream in(Text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    line = Trim(line);
    if (line.empty() || line.starts_with("# ") || line == "#") continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) throw std::invalid_argument("palette line " + std::to_string(number) + ": no '='");
    p.m_colors[Trim(line.substr(0, eq))] = ParseRgb(Trim(line.substr(eq + 1)));
  }
  return p;
}

Rgb Palette::operator[](const std::string& Name) const {
  // Uses find because the map's own operator[] would insert a missing name instead of reporting
  // it.
  const auto it = m_colors.find(Name);
  if (it == m_colors.end()) throw std::out_of_range("the palette has no colour " + Name);
  return it->second;
}
