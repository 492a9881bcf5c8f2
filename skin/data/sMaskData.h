#pragma once
// The records of a loaded skin: one per section, one per image cut from the skin's pictures, one per
// large picture, the often-used indexes and the skin's global values. Indexes are signed, -1 = absent.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classlib/Types.h"

namespace cl {
class TBitmap;
class TJPEGImage;
}  // namespace cl

namespace skin {

class TsSkinManager;

inline constexpr cl::TColor TransparentKeyColor = 0xFF00FF;
inline constexpr cl::TColor clNone = -1;  // a colour that is not set

struct TsGradPoint {
  cl::TColor Color1 = 0;
  cl::TColor Color2 = 0;
  int Percent = 0;
  int Mode = 0;
  bool operator==(const TsGradPoint&) const = default;
};
using TsGradArray = std::vector<TsGradPoint>;

struct TsGeneralData {
  std::string ParentClass;
  std::string ClassName;
  cl::TColor Color = 0xFFFFFF;
  cl::TColor FontColor[5] = {0, -1, -1, -1, -1};
  cl::TColor HotFontColor[5] = {0, -1, -1, -1, -1};
  bool GiveOwnFont = false;
  int GlowCount = 0;
  int GlowMargin = 0;
  bool ReservedBoolean = false;
  int Transparency = 0;
  int GradientPercent = 0;
  std::string GradientData = " ";
  TsGradArray GradientArray;
  int ImagePercent = 0;
  bool ShowFocus = false;
  bool FadingEnabled = false;
  int FadingIterations = 5;
  cl::TColor HotColor = 0xFFFFFF;
  int HotTransparency = 0;
  int HotGradientPercent = 0;
  std::string HotGradientData;
  TsGradArray HotGradientArray;
  int HotImagePercent = 0;
  int BorderIndex = -1;
  int ImgTL = -1, ImgTR = -1, ImgBL = -1, ImgBR = -1;
  bool operator==(const TsGeneralData&) const = default;
};
using TsGeneralDataArray = std::vector<TsGeneralData>;

enum TacImgType : std::uint8_t { itisaBorder = 0, itisaTexture = 1, itisaGlyph = 2, itisaGlow = 3 };

struct TsMaskData {
  std::shared_ptr<cl::TBitmap> Bmp;  // the mask's own picture; empty = rectangle R of the master bitmap
  std::string ClassName;
  std::string PropertyName;
  win::RECT R{};
  std::uint16_t ImageCount = 0;  // images side by side (the states)
  std::uint16_t MaskType = 0;    // rows below the first
  std::uint16_t BorderWidth = 0;
  std::uint16_t DrawMode = 0;
  TacImgType ImgType = itisaBorder;
  TsSkinManager* Manager = nullptr;
  std::uint16_t WL = 0, WT = 0, WR = 0, WB = 0;
};
using TsMaskArray = std::vector<TsMaskData>;
// Rectangles collected for a window region, such as the see-through runs of a border's corners.
using TAOR = std::vector<cl::TRect>;

struct TsPatternData {
  std::shared_ptr<cl::TJPEGImage> Img;
  std::string ClassName;
  std::string PropertyName;
};
using TsPatternArray = std::vector<TsPatternData>;

struct TConstData {
  std::int16_t IndexGLOBALINFO = -1;
  std::int16_t IndexTabTop = -1, IndexTabBottom = -1, IndexTabLeft = -1, IndexTabRight = -1;
  std::int16_t MaskTabTop = -1, MaskTabBottom = -1, MaskTabLeft = -1, MaskTabRight = -1;
  std::int16_t IndexScrollTop = -1, IndexScrollBottom = -1, IndexScrollLeft = -1, IndexScrollRight = -1;
  std::int16_t MaskScrollTop = -1, MaskScrollBottom = -1, MaskScrollLeft = -1, MaskScrollRight = -1;
  std::int16_t PatternScrollTop = -1, PatternScrollBottom = -1, PatternScrollLeft = -1, PatternScrollRight = -1;
  std::int16_t HotPatternScrollTop = -1, HotPatternScrollBottom = -1, HotPatternScrollLeft = -1,
               HotPatternScrollRight = -1;
  std::int16_t GlyphScrollTop = -1, GlyphScrollBottom = -1, GlyphScrollLeft = -1, GlyphScrollRight = -1;
  std::int16_t IndexSliderVert = -1, IndexSliderHorz = -1;
  std::int16_t MaskSliderVert = -1, MaskSliderHorz = -1;
  std::int16_t GlyphSliderVert = -1, GlyphSliderHorz = -1;
  std::int16_t PatternSliderHorz = -1, HotPatternSliderHorz = -1, PatternSliderVert = -1, HotPatternSliderVert = -1;
  std::int16_t IndexScrollBar1H = -1, IndexScrollBar1V = -1, IndexScrollBar2H = -1, IndexScrollBar2V = -1;
  std::int16_t MaskScrollBar1H = -1, MaskScrollBar1V = -1, MaskScrollBar2H = -1, MaskScrollBar2V = -1;
  std::int16_t PatternScrollBar1H = -1, PatternScrollBar1V = -1, PatternScrollBar2H = -1, PatternScrollBar2V = -1;
  std::int16_t HotPatternScrollBar1H = -1, HotPatternScrollBar1V = -1, HotPatternScrollBar2H = -1,
               HotPatternScrollBar2V = -1;
  std::int16_t CheckBoxChecked = -1, CheckBoxUnchecked = -1, CheckBoxGrayed = -1;
  std::int16_t RadioButtonChecked = -1, RadioButtonUnchecked = -1, RadioButtonGrayed = -1;
  std::int16_t SmallBoxChecked = -1, SmallBoxUnchecked = -1, SmallBoxGrayed = -1;
  std::int32_t ComboBtnIndex = -1, ComboBtnBorder = -1, ComboBtnPattern = -1, ComboBtnHotPattern = -1;
  std::int32_t ComboGlyph = -1;
  bool operator==(const TConstData&) const = default;
};

// The skin's global values (section GLOBALINFO) with where its files are and whether it is shown.
struct TsSkinData {
  std::string SkinPath;  // with a final "\", empty for a stored skin
  bool Active = false;
  double Version = 0;
  std::string Author;
  std::string Description;
  cl::TColor Shadow1Color = 0;
  int Shadow1Offset = 0;
  int Shadow1Blur = -1;
  int Shadow1Transparency = 0;
  cl::TColor BorderColor = 0;
  int BISpacing = 0;
  int BIVAlign = 0;
  int BIRightMargin = 0;
  int BILeftMargin = 0;
  int BICloseGlow = 0, BICloseGlowMargin = 0;
  int BIMaxGlow = 0, BIMaxGlowMargin = 0;
  int BIMinGlow = 0, BIMinGlowMargin = 0;
};

}  // namespace skin
