#pragma once
// Owns everything fonts are made of for the life of the process: the FreeType instance, the
// fontconfig lookups, the opened faces (one per file and pixel size) and the realised logical fonts
// (one per distinct LOGFONT, shared by every font handle that asks for it).
#include <array>
#include <map>
#include <memory>
#include <tuple>

#include "platform/gdi/text/FontLocator.h"
#include "platform/gdi/text/FontSubstitutes.h"
#include "platform/gdi/text/FreeTypeLibrary.h"
#include "platform/gdi/text/LogFont.h"

namespace win {

class OutlineFace;
class RealizedFont;

class FontLibrary {
 public:
  // Waits for a load LoadInBackground started; what failed there is thrown here.
  static FontLibrary& Instance();
  // Makes the instance on a thread of its own, with these stand-ins in use, so that reading the
  // system's font configuration overlaps the rest of the start. Call it before anything uses fonts.
  static void LoadInBackground(StandIns standIns);

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  std::shared_ptr<RealizedFont> Realize(const LOGFONTW& logFont);
  // Which faces stand in for the names forms are designed with (FontSubstitutes.h). A change
  // starts a new generation: font handles realise their fonts again on their next use.
  void UseStandIns(StandIns standIns);
  StandIns StandInsInUse() const { return m_standIns; }
  unsigned StandInGeneration() const { return m_standInGeneration; }

  // Null when the file cannot be opened.
  OutlineFace* Face(const FontFile& file, int emPixels, bool monochrome);
  // The em size whose cell (ascent + descent, rounded as the metrics round them) is the largest
  // that is not taller than cellHeight; 0 when the file is unreadable.
  int EmForCellHeight(const FontFile& file, int cellHeight);
  FontLocator& Locator() { return m_locator; }

 private:
  using FaceKey = std::tuple<FontFile, int, bool>;
  using LogFontKey = std::array<unsigned char, sizeof(LOGFONTW)>;

  FreeTypeLibrary m_freetype;  // first member: faces die before it
  FontLocator m_locator;
  std::map<FaceKey, std::unique_ptr<OutlineFace>> m_faces;
  struct CellUnits {
    long ascent = 0;
    long descent = 0;
    long unitsPerEm = 0;
  };
  const CellUnits& Cell(const FontFile& file);

  std::map<FontFile, CellUnits> m_cells;
  std::map<LogFontKey, std::shared_ptr<RealizedFont>> m_fonts;
  StandIns m_standIns = StandIns::DejaVu;
  unsigned m_standInGeneration = 0;
};

}  // namespace win
