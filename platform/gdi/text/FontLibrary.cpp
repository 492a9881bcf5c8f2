#include "platform/gdi/text/FontLibrary.h"

#include <ft2build.h>

#include "platform/gdi/text/HarfBuzz.h"
#include "platform/gdi/text/OutlineFace.h"
#include "platform/gdi/text/RealizedFont.h"
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/system/StartupTrace.h"

namespace win {
namespace {

FontLibrary& Made() {
  static FontLibrary library;
  return library;
}

// The thread that makes the instance ahead of its first use.
class BackgroundLoad {
 public:
  // A failure nobody asked about stays untold: the process is ending.
  ~BackgroundLoad() {
    if (m_thread.joinable()) m_thread.join();
  }

  void Start(StandIns standIns) {
    const std::lock_guard lock(m_mutex);
    if (m_thread.joinable()) return;
    m_pending.store(true, std::memory_order_release);
    m_thread = std::thread([this, standIns] {
      try {
        Made().UseStandIns(standIns);
      } catch (...) {
        m_error = std::current_exception();
      }
      // The shaper too; if it cannot be opened, the first text shaped says so.
      try {
        HarfBuzz();
      } catch (...) {
      }
    });
  }

  void Join() {
    if (!m_pending.load(std::memory_order_acquire)) return;
    const std::lock_guard lock(m_mutex);
    if (!m_thread.joinable()) return;
    {
      // How long the start waits for the fonts.
      const startup::Step step("fonts");
      m_thread.join();
    }
    m_pending.store(false, std::memory_order_release);
    if (m_error) std::rethrow_exception(std::exchange(m_error, nullptr));
  }

 private:
  std::mutex m_mutex;
  std::thread m_thread;
  std::atomic<bool> m_pending{false};
  std::exception_ptr m_error;
};

BackgroundLoad& TheBackgroundLoad() {
  static BackgroundLoad load;
  return load;
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
  TheBackgroundLoad().Join();
  return Made();
}

void FontLibrary::LoadInBackground(StandIns standIns) {
  // Made before the load, the library is destroyed after it at exit, so a process that ends during
  // the load waits for the thread before its library goes.
  Made();
  TheBackgroundLoad().Start(standIns);
}

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

std::shared_ptr<RealizedFont> FontLibrary::Realize(const LOGFONTW& logFont) {
  // Bytes after the face name's terminator are not part of the font.
  LOGFONTW normal = logFont;
  bool ended = false;
  for (auto& ch : normal.lfFaceName) {
    if (ended) ch = 0;
    if (ch == 0) ended = true;
  }
  normal.lfFaceName[LF_FACESIZE - 1] = 0;
  LogFontKey key;
  std::memcpy(key.data(), &normal, sizeof normal);
  auto& font = m_fonts[key];
  if (!font) font = std::make_shared<RealizedFont>(*this, normal);
  return font;
}

void FontLibrary::UseStandIns(StandIns standIns) {
  if (standIns == m_standIns) return;
  m_standIns = standIns;
  ++m_standInGeneration;
  m_fonts.clear();
}

OutlineFace* FontLibrary::Face(const FontFile& file, int emPixels, bool monochrome) {
  const FaceKey key{file, emPixels, monochrome};
  if (const auto found = m_faces.find(key); found != m_faces.end()) return found->second.get();
  auto face = OutlineFace::Open(m_freetype.Get(), file, emPixels, monochrome);
  OutlineFace* result = face.get();
  m_faces.emplace(key, std::move(face));
  return result;
}

const FontLibrary::CellUnits& FontLibrary::Cell(const FontFile& file) {
  if (const auto found = m_cells.find(file); found != m_cells.end()) return found->second;
  CellUnits units;
  FT_Face face = nullptr;
  if (m_freetype.Get() != nullptr && FT_New_Face(m_freetype.Get(), file.path.c_str(), file.index, &face) == 0) {
    units.unitsPerEm = face->units_per_EM;
    units.ascent = face->ascender;
    units.descent = -face->descender;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      units.ascent = os2->usWinAscent;
      units.descent = os2->usWinDescent;
    }
    FT_Done_Face(face);
  }
  return m_cells.emplace(file, units).first->second;
}

int FontLibrary::EmForCellHeight(const FontFile& file, int cellHeight) {
  const CellUnits& units = Cell(file);
  if (units.unitsPerEm <= 0 || units.ascent + units.descent <= 0) return 0;
  auto cell = [&](int em) {
    const double scale = static_cast<double>(em) / units.unitsPerEm;
    return std::lround(units.ascent * scale) + std::lround(units.descent * scale);
  };
  int em = std::max(1, static_cast<int>(std::lround(static_cast<double>(cellHeight) * units.unitsPerEm /
                                                    (units.ascent + units.descent))));
  while (em > 1 && cell(em) > cellHeight) --em;
  while (cell(em + 1) <= cellHeight) ++em;
  return em;
}

}  // namespace win
