/*
 * Resolves section and property names to positions in gd, ma and pa, and derives image sizes and
 * border widths from mask records. The inheriting lookups climb from a section to its ParentClass
 * until a record matches. FillConstantIndexes stores often-used results in ConstData and has to
 * run before FillSectionBorderIndexes and FindGlobalMaskIndex, which read IndexGLOBALINFO from it.
 * Stored indexes are plain positions, so both fill methods must run again once records are
 * reordered or removed.
 */
#include "skin/data/LoadedSkin.h"

#include <vector>

#include "classlib/graphics/Bitmap.h"
#include "skin/data/RectUtils.h"

namespace skin {

namespace {

// Keeps the divisions by image count defined for a record whose count is 0.
int Count1(int imageCount) { return imageCount == 0 ? 1 : imageCount; }

// The lookup shared by masks, textures and patterns: first exact match in Items, else the parent of
// section SkinIndex, visited at most once per lookup.
template <typename Items, typename Accept>
int FindInherited(const TsLoadedSkin& skin, const Items& items, int skinIndex, std::string sectionName,
                  const std::string& propertyName, Accept accept) {
  // One flag per section ends circular chains. With A -> B -> A, the third round searches A once
  // more in vain, finds its flag set and returns -1.
  std::vector<bool> visited(skin.gd.size(), false);
  while (skinIndex >= 0 && !sectionName.empty()) {
    // Records are matched by section name before skinIndex is checked against gd, so a direct
    // match needs only a non-negative index; climbing to a parent needs a valid one.
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].ClassName == sectionName && items[i].PropertyName == propertyName && accept(items[i]))
        return static_cast<int>(i);
    if (!skin.IsValidSkinIndex(skinIndex) || visited[static_cast<std::size_t>(skinIndex)]) return -1;
    visited[static_cast<std::size_t>(skinIndex)] = true;
    const std::string parent = skin.gd[static_cast<std::size_t>(skinIndex)].ParentClass;
    if (parent.empty() || parent == sectionName) return -1;
    // The parent has to exist as a section in gd; records that merely carry its name are not
    // reached without it.
    const int j = skin.FindSectionIndex(parent);
    if (j < 0) return -1;
    skinIndex = j;
    sectionName = parent;
  }
  return -1;
}

}  // namespace

int MaskImageWidth(const TsMaskData& m) { return RectWidth(m.R) / Count1(m.ImageCount); }
// MaskType + 1 is the number of rows: with MaskType 1, an R 40 high gives images 20 high.
int MaskImageHeight(const TsMaskData& m) { return RectHeight(m.R) / (m.MaskType + 1); }

int TsLoadedSkin::FindSectionIndex(const std::string& Name) const {
  for (std::size_t i = 0; i < gd.size(); ++i)
    if (gd[i].ClassName == Name) return static_cast<int>(i);
  return -1;
}

int TsLoadedSkin::FindMaskIndex(int SkinIndex, const std::string& SectionName, const std::string& PropertyName) const {
  return FindInherited(*this, ma, SkinIndex, SectionName, PropertyName, [](const TsMaskData&) { return true; });
}

int TsLoadedSkin::FindPatternIndex(int SkinIndex, const std::string& SectionName,
                                   const std::string& PropertyName) const {
  return FindInherited(*this, pa, SkinIndex, SectionName, PropertyName, [](const TsPatternData&) { return true; });
}

int TsLoadedSkin::FindTextureIndex(int SkinIndex, const std::string& SectionName,
                                   const std::string& PropertyName) const {
  // Textures lie in ma among the masks. A record with the right names but another ImgType is
  // passed over, and the search goes on to later records and then to the parents.
  return FindInherited(*this, ma, SkinIndex, SectionName, PropertyName,
                       [](const TsMaskData& m) { return m.ImgType == itisaTexture; });
}

int TsLoadedSkin::FindGlobalMaskIndex(const std::string& PropertyName) const {
  return ConstData.IndexGLOBALINFO >= 0 ? FindMaskIndex(ConstData.IndexGLOBALINFO, "GLOBALINFO", PropertyName) : -1;
}

int TsLoadedSkin::FindMaskIndexExact(const std::string& SectionName, const std::string& PropertyName) const {
  if (SectionName.empty()) return -1;
  for (std::size_t i = 0; i < ma.size(); ++i)
    if (ma[i].ClassName == SectionName && ma[i].PropertyName == PropertyName) return static_cast<int>(i);
  return -1;
}

int TsLoadedSkin::GetMaskMarginLeft(int i) const {
  // at() throws std::out_of_range for a bad index, including the -1 of a failed lookup, so callers
  // check the index first.
  const auto& m = ma.at(static_cast<std::size_t>(i));
  if (m.WL >= 1) return m.WL;
  if (m.BorderWidth >= 1) return m.BorderWidth;
  // Without an explicit width, a border takes a third of one image: an R 90 wide holding 3 images
  // gives 90 / (3 * 3) = 10.
  return RectWidth(m.R) / (Count1(m.ImageCount) * 3);
}

int TsLoadedSkin::GetMaskMarginRight(int i) const {
  const auto& m = ma.at(static_cast<std::size_t>(i));
  if (m.WR >= 1) return m.WR;
  if (m.BorderWidth >= 1) return m.BorderWidth;
  return RectWidth(m.R) / (Count1(m.ImageCount) * 3);
}

int TsLoadedSkin::GetMaskMarginTop(int i) const {
  const auto& m = ma.at(static_cast<std::size_t>(i));
  if (m.WT >= 1) return m.WT;
  if (m.BorderWidth >= 1) return m.BorderWidth;
  // The vertical counterpart divides by rows: an R 60 high with MaskType 1 gives 60 / (2 * 3) =
  // 10.
  return RectHeight(m.R) / ((m.MaskType + 1) * 3);
}

int TsLoadedSkin::GetMaskMarginBottom(int i) const {
  const auto& m = ma.at(static_cast<std::size_t>(i));
  if (m.WB >= 1) return m.WB;
  if (m.BorderWidth >= 1) return m.BorderWidth;
  return RectHeight(m.R) / ((m.MaskType + 1) * 3);
}

win::SIZE TsLoadedSkin::GetMaskImageSize(int i) const {
  const auto& m = ma.at(static_cast<std::size_t>(i));
  // ImageCount, MaskType and R play no part here: a 48 by 32 bitmap gives 16 by 16.
  if (m.Bmp) return {m.Bmp->Width() / 3, m.Bmp->Height() / 2};
  return {MaskImageWidth(m), MaskImageHeight(m)};
}

void TsLoadedSkin::FillConstantIndexes() {
  auto& c = ConstData;
  // -1 survives the narrowing to 16 bits, but a position has to stay within 32767 to do so.
  auto idx16 = [](int v) { return static_cast<std::int16_t>(v); };
  auto section = [&](const char* name) { return idx16(FindSectionIndex(name)); };
  auto mask = [&](int index, const char* name, const char* key) { return idx16(FindMaskIndex(index, name, key)); };

  // Comes first because the check box and radio button lookups below start from this index.
  c.IndexGLOBALINFO = section("GLOBALINFO");
  std::int16_t* checks[] = {&c.CheckBoxChecked,    &c.CheckBoxUnchecked,    &c.CheckBoxGrayed,
                            &c.RadioButtonChecked, &c.RadioButtonUnchecked, &c.RadioButtonGrayed,
                            &c.SmallBoxChecked,    &c.SmallBoxUnchecked,    &c.SmallBoxGrayed};
  // Paired by position with the pointers in checks, so both lists must keep the same order and
  // length.
  const char* checkKeys[] = {"BOXCHECKED",  "BOXUNCHECKED", "BOXGRAYED",      "RADIOCHECKED", "RADIOUNCHECKED",
                             "RADIOGRAYED", "SMALLCHECKED", "SMALLUNCHECKED", "SMALLGRAYED"};
  for (int k = 0; k < 9; ++k)
    *checks[k] = c.IndexGLOBALINFO > -1 ? mask(c.IndexGLOBALINFO, "GLOBALINFO", checkKeys[k]) : -1;

  c.ComboBtnIndex = FindSectionIndex("COMBOBTN");
  // The border and the glyph must be stored directly under their section name, while the two
  // patterns may also come from a parent.
  c.ComboBtnBorder = FindMaskIndexExact("COMBOBTN", "BORDERSMASK");
  c.ComboBtnPattern = FindTextureIndex(c.ComboBtnIndex, "COMBOBTN", "PATTERN");
  c.ComboBtnHotPattern = FindTextureIndex(c.ComboBtnIndex, "COMBOBTN", "HOTPATTERN");
  c.ComboGlyph = FindMaskIndexExact("COMBOBOX", "GLYPHMASK");

  struct Bordered {
    const char* name;
    std::int16_t* index;
    std::int16_t* border;
  };
  const Bordered tabs[] = {{"TABTOP", &c.IndexTabTop, &c.MaskTabTop},
                           {"TABBOTTOM", &c.IndexTabBottom, &c.MaskTabBottom},
                           {"TABLEFT", &c.IndexTabLeft, &c.MaskTabLeft},
                           {"TABRIGHT", &c.IndexTabRight, &c.MaskTabRight}};
  // A missing section stores -1, which makes the mask lookup in the next loop return -1 without
  // searching.
  for (const auto& t : tabs) *t.index = section(t.name);
  for (const auto& t : tabs) *t.border = mask(*t.index, t.name, "BORDERSMASK");

  struct Scroll {
    const char* name;
    std::int16_t *index, *border, *glyph, *pattern, *hotPattern;
  };
  const Scroll scrolls[] = {
      {"SCROLLBTNTOP", &c.IndexScrollTop, &c.MaskScrollTop, &c.GlyphScrollTop, &c.PatternScrollTop,
       &c.HotPatternScrollTop},
      {"SCROLLBTNBOTTOM", &c.IndexScrollBottom, &c.MaskScrollBottom, &c.GlyphScrollBottom, &c.PatternScrollBottom,
       &c.HotPatternScrollBottom},
      {"SCROLLBTNLEFT", &c.IndexScrollLeft, &c.MaskScrollLeft, &c.GlyphScrollLeft, &c.PatternScrollLeft,
       &c.HotPatternScrollLeft},
      {"SCROLLBTNRIGHT", &c.IndexScrollRight, &c.MaskScrollRight, &c.GlyphScrollRight, &c.PatternScrollRight,
       &c.HotPatternScrollRight},
      {"SCROLLSLIDERH", &c.IndexSliderHorz, &c.MaskSliderHorz, &c.GlyphSliderHorz, &c.PatternSliderHorz,
       &c.HotPatternSliderHorz},
      {"SCROLLSLIDERV", &c.IndexSliderVert, &c.MaskSliderVert, &c.GlyphSliderVert, &c.PatternSliderVert,
       &c.HotPatternSliderVert},
  };
  for (const auto& s : scrolls) *s.index = section(s.name);
  for (const auto& s : scrolls) {
    *s.border = mask(*s.index, s.name, "BORDERSMASK");
    *s.glyph = *s.index > -1 ? mask(*s.index, s.name, "GLYPHMASK") : -1;
  }
  // These patterns are looked up like any mask, whatever their ImgType, unlike the COMBOBTN ones,
  // which must be textures.
  for (const auto& s : scrolls) {
    *s.pattern = mask(*s.index, s.name, "PATTERN");
    *s.hotPattern = mask(*s.index, s.name, "HOTPATTERN");
  }

  // Bars reuse the Scroll record without a glyph; its pointer is null, so the loops over bars must
  // not write through it.
  const Scroll bars[] = {
      {"SCROLLBAR1H", &c.IndexScrollBar1H, &c.MaskScrollBar1H, nullptr, &c.PatternScrollBar1H,
       &c.HotPatternScrollBar1H},
      {"SCROLLBAR1V", &c.IndexScrollBar1V, &c.MaskScrollBar1V, nullptr, &c.PatternScrollBar1V,
       &c.HotPatternScrollBar1V},
      {"SCROLLBAR2H", &c.IndexScrollBar2H, &c.MaskScrollBar2H, nullptr, &c.PatternScrollBar2H,
       &c.HotPatternScrollBar2H},
      {"SCROLLBAR2V", &c.IndexScrollBar2V, &c.MaskScrollBar2V, nullptr, &c.PatternScrollBar2V,
       &c.HotPatternScrollBar2V},
  };
  for (const auto& b : bars) *b.index = section(b.name);
  for (const auto& b : bars) {
    *b.border = mask(*b.index, b.name, "BORDERSMASK");
    *b.pattern = mask(*b.index, b.name, "PATTERN");
    *b.hotPattern = mask(*b.index, b.name, "HOTPATTERN");
  }
}

void TsLoadedSkin::FillSectionBorderIndexes() {
  for (std::size_t i = 0; i < gd.size(); ++i) {
    // GLOBALINFO keeps whatever its border fields held before. When that section is absent the
    // index is -1, and no section is skipped.
    if (static_cast<int>(i) == ConstData.IndexGLOBALINFO) continue;
    auto& s = gd[i];
    const int index = static_cast<int>(i);
    // A section without its own border or corner images takes over those of its nearest ancestor
    // that has them, each of the five separately.
    s.BorderIndex = FindMaskIndex(index, s.ClassName, "BORDERSMASK");
    s.ImgTL = FindMaskIndex(index, s.ClassName, "IMGTOPLEFT");
    s.ImgTR = FindMaskIndex(index, s.ClassName, "IMGTOPRIGHT");
    s.ImgBL = FindMaskIndex(index, s.ClassName, "IMGBTMLEFT");
    s.ImgBR = FindMaskIndex(index, s.ClassName, "IMGBTMRIGHT");
  }
}

}  // namespace skin
