#include "platform/gdi/text/FontSubstitutes.h"

#include <array>

namespace win {
namespace {

constexpr std::string_view kSans = "DejaVu Sans";
constexpr std::string_view kMono = "DejaVu Sans Mono";

struct Substitute {
  std::string_view asked;
  std::string_view family;
  FaceKind kind;
};

constexpr std::array kTable{
    Substitute{"", kSans, FaceKind::Outline},
    Substitute{"Tahoma", kSans, FaceKind::Outline},
    Substitute{"MS Sans Serif", kSans, FaceKind::Outline},
    Substitute{"MS Shell Dlg", kSans, FaceKind::Outline},
    Substitute{"MS Shell Dlg 2", kSans, FaceKind::Outline},
    Substitute{"System", kSans, FaceKind::Outline},
    Substitute{"Courier New", kMono, FaceKind::Outline},
    Substitute{"Fixedsys", kMono, FaceKind::Outline},
    Substitute{"Webdings", kSans, FaceKind::MenuSymbols},
};

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}

}  // namespace

FaceChoice SubstituteFace(std::string_view faceName) {
  for (const auto& entry : kTable) {
    if (SameName(entry.asked, faceName)) return {std::string(entry.family), entry.kind};
  }
  return {std::string(faceName), FaceKind::Outline};
}

}  // namespace win
