#pragma once
// The FreeType instance every face is opened with. Its settings are fixed here, not taken from the
// environment, so that a glyph rasterises to the same pixels on every machine with this FreeType.
struct FT_LibraryRec_;

namespace win {

class FreeTypeLibrary {
 public:
  FreeTypeLibrary();
  ~FreeTypeLibrary();
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

  FT_LibraryRec_* Get() const { return m_library; }

 private:
  FT_LibraryRec_* m_library = nullptr;
};

}  // namespace win
