#include "skin/data/PathUtils.h"

std::string NormalDir(const std::string& Dir) {
  if (Dir.empty() || Dir.back() == '\\') return Dir;
  if (Dir.back() == '/') return Dir.substr(0, Dir.size() - 1) + "\\";
  if (Dir.size() == 1) return Dir + ":\\";
  return Dir + "\\";
}
