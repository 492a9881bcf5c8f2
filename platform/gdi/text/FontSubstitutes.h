#pragma once
// Which installed family stands in for a face name the program asks for.
//
//   asked for                         drawn with
//   "Tahoma", "MS Sans Serif",        "DejaVu Sans"
//   "MS Shell Dlg", "MS Shell Dlg 2",
//   "System", "" (no name)
//   "Courier New", "Fixedsys"         "DejaVu Sans Mono"
//   "Webdings"                        the menu symbols of MenuSymbolFace ("0" minimise, "1" maximise,
//                                     "2" restore, "r" close, "a" check, "n" bullet, "4" arrow);
//                                     every other character in "DejaVu Sans"
//   any other name                    whatever fontconfig picks for that name
//
// With the metric-compatible stand-ins in use, "Tahoma" and "MS Sans Serif" are drawn with a free
// Tahoma of the same widths (kMetricCompatibleFolder; its bold file for bold) when it is installed,
// so that captions laid out for those faces fit; DejaVu Sans, which is much wider, stays the fallback.
// They are off unless a program asks for them: DejaVu is what every test picture is drawn with.
//
// Names compare without regard to ASCII case, as face names do.
#include <string>
#include <string_view>

namespace win {

enum class FaceKind { Outline, MenuSymbols };
enum class StandIns { DejaVu, MetricCompatible };

// Where Debian's fonts-wine package puts its faces, outside fontconfig's folders.
inline constexpr std::string_view kMetricCompatibleFolder = "/usr/share/wine/fonts/";

struct FaceChoice {
  std::string family;  // the fontconfig family of the outline face (also under the menu symbols)
  FaceKind kind = FaceKind::Outline;
  // Files drawn instead of the family when not empty: the regular face and, when there is one, the bold.
  std::string file;
  std::string boldFile;
};

// folder: where the metric-compatible files are looked for.
FaceChoice SubstituteFace(std::string_view faceName, StandIns standIns = StandIns::DejaVu,
                          std::string_view folder = kMetricCompatibleFolder);

}  // namespace win
