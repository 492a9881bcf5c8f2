#include "platform/gdi/text/FontSubstitutes.h"

#include "platform/system/CaseFold.h"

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

}  // namespace

FaceChoice SubstituteFace(std::string_view faceName) {
  const std::string folded = FoldCaseUtf8(faceName);
  for (const auto& entry : kTable) {
    if (FoldCaseUtf8(entry.asked) == folded) return {std::string(entry.family), entry.kind};
  }
  return {std::string(faceName), FaceKind::Outline};
}

}  // namespace win
