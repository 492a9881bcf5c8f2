/*
 * Turns a face name into the family or files to draw it with. The name is looked up in a short
 * table, the first match wins, and a name not listed becomes the family itself. Metric-compatible
 * files are added only when the caller asks for them and the entry allows it.
 */
#include "platform/gdi/text/FontSubstitutes.h"

#include <array>
#include <filesystem>

#include "platform/system/CaseFold.h"

namespace win {
namespace {

constexpr std::string_view kSans = "DejaVu Sans";
constexpr std::string_view kMono = "DejaVu Sans Mono";

struct Substitute {
  std::string_view asked;
  std::string_view family;
  FaceKind kind;
  bool hasMetricCompatible = false;
};

constexpr std::array kTable{
    Substitute{"", kSans, FaceKind::Outline},
    Substitute{"Tahoma", kSans, FaceKind::Outline, true},
    Substitute{"MS Sans Serif", kSans, FaceKind::Outline, true},
    Substitute{"MS Shell Dlg", kSans, FaceKind::Outline},
    Substitute{"MS Shell Dlg 2", kSans, FaceKind::Outline},
    Substitute{"System", kSans, FaceKind::Outline},
    Substitute{"Courier New", kMono, FaceKind::Outline},
    Substitute{"Fixedsys", kMono, FaceKind::Outline},
    Substitute{"Webdings", kSans, FaceKind::MenuSymbols},
};

// Both names use the free Tahoma: the package's "MS Sans Serif" holds bitmaps only, and the outline
// faces draw outlines; Tahoma was made with the same widths at these sizes.
void UseMetricCompatible(FaceChoice& choice, const std::string& folder) {
  // The error_code overload makes an unreadable or absent folder count as no file instead of
  // throwing. The folder must end in a slash, since the file name is appended directly.
  std::error_code error;
  if (!std::filesystem::is_regular_file(folder + "tahoma.ttf", error)) return;
  choice.file = folder + "tahoma.ttf";
  // Without the bold file boldFile stays empty, which FontLocator::FromFiles answers by thickening
  // the regular one.
  if (std::filesystem::is_regular_file(folder + "tahomabd.ttf", error)) choice.boldFile = folder + "tahomabd.ttf";
}

}  // namespace

FaceChoice SubstituteFace(std::string_view faceName, StandIns standIns, std::string_view folder) {
  const std::string folded = FoldCaseUtf8(faceName);
  for (const auto& entry : kTable) {
    if (FoldCaseUtf8(entry.asked) != folded) continue;
    FaceChoice choice;
    choice.family = entry.family;
    choice.kind = entry.kind;
    if (entry.hasMetricCompatible && standIns == StandIns::MetricCompatible)
      UseMetricCompatible(choice, std::string(folder));
    return choice;
  }
  FaceChoice choice;
  // The name passes on as spelled by the caller, not in its folded form.
  choice.family = faceName;
  return choice;
}

}  // namespace win
