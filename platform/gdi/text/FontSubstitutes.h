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
// Names compare without regard to ASCII case, as face names do.
#include <string>
#include <string_view>

namespace win {

enum class FaceKind { Outline, MenuSymbols };

struct FaceChoice {
  std::string family;  // the fontconfig family of the outline face (also under the menu symbols)
  FaceKind kind = FaceKind::Outline;
};

FaceChoice SubstituteFace(std::string_view faceName);

}  // namespace win
