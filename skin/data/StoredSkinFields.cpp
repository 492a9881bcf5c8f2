/*
 * Builds a loaded skin from the fields of a stored skin, without any options text.
 * LoadStoredSkinEntries fills the master bitmap, the masks and the patterns, and
 * ReadStoredSkinRecords the global values and section records; LoadSkin calls them in that order,
 * with the extra sections' entries loaded in between. Pictures are assigned to new objects, so
 * format changes are made on the skin's copies.
 */
#include "skin/data/StoredSkinFields.h"

#include "classlib/SysUtils.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/JPEGImage.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinEntries.h"
#include "skin/data/SkinOptions.h"
#include "skin/data/SkinPictures.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/WordUtils.h"

namespace skin {

namespace {

TsMaskData MaskOf(const TsSkinImage& image, TsSkinManager* manager) {
  TsMaskData m;
  // A named image brings its own picture and covers all of it: 48 x 16 pixels give the rectangle
  // 0, 0, 48, 16. An unnamed one has no bitmap of its own, just the stored rectangle.
  if (!image.Name.empty()) {
    m.Bmp = std::make_shared<cl::TBitmap>();
    m.Bmp->Assign(&image.Image());
    m.Bmp->SetPixelFormat(cl::pf24bit);
    m.R = {0, 0, m.Bmp->Width(), m.Bmp->Height()};
  } else {
    m.R = {image.Left, image.Top, image.Right, image.Bottom};
  }
  m.ClassName = cl::AnsiUpperCase(image.SectionName);
  m.PropertyName = cl::AnsiUpperCase(image.PropertyName);
  m.ImageCount = MaskField(image.ImageCount);
  m.MaskType = MaskField(image.MaskType);
  // A count of 0 means that none was stored; the mask then becomes three images of type 1,
  // whatever type was read above.
  if (m.ImageCount == 0) {
    m.ImageCount = 3;
    m.MaskType = 1;
  }
  m.BorderWidth = MaskField(image.BorderWidth);
  m.DrawMode = MaskField(image.StretchMode);
  m.ImgType = image.ImgType;
  m.WL = MaskField(image.WL);
  m.WT = MaskField(image.WT);
  m.WR = MaskField(image.WR);
  m.WB = MaskField(image.WB);
  // Must follow the four margins, because it works on the values already in the mask.
  ApplyDefaultMargins(m);
  m.Manager = manager;
  return m;
}

// Values are taken as stored, with no lookup in ParentClass, unlike the records read from an
// options text.
TsGeneralData RecordOf(const TsSkinGeneral& g) {
  TsGeneralData r;
  r.ClassName = g.SectionName;
  r.ParentClass = g.ParentClass;
  r.Color = g.Color;
  r.ReservedBoolean = g.ReservedBoolean;
  r.GiveOwnFont = g.GiveOwnFont;
  r.GlowCount = g.GlowCount;
  r.GlowMargin = g.GlowMargin;
  r.Transparency = g.Transparency;
  r.GradientPercent = g.GradientPercent;
  r.ImagePercent = g.ImagePercent;
  r.GradientData = g.GradientData;
  ParseSectionGradient(r.GradientData, r.GradientArray);
  r.ShowFocus = g.ShowFocus;
  r.FadingEnabled = g.FadingEnabled;
  r.FadingIterations = g.FadingIterations;
  r.HotColor = g.HotColor;
  r.HotTransparency = g.HotTransparency;
  r.HotGradientPercent = g.HotGradientPercent;
  r.HotGradientData = g.HotGradientData;
  ParseSectionGradient(r.HotGradientData, r.HotGradientArray);
  r.HotImagePercent = g.HotImagePercent;
  ParseStoredFontColors(g.FontColor, r.FontColor);
  ParseStoredFontColors(g.HotFontColor, r.HotFontColor);
  return r;
}

}  // namespace

void ParseStoredFontColors(const std::string& Text, cl::TColor (&Colors)[5]) {
  if (Text.empty()) {
    // The same defaults as for an options text: colour 0 and -1 for the other four.
    const cl::TColor none[5] = {0, -1, -1, -1, -1};
    std::copy(std::begin(none), std::end(none), Colors);
    return;
  }
  const TSysCharSet blank = CharSet(" ");
  // Words are counted from 1, so slot k takes word k + 1: "255 -1 -1 -1 -1" gives 255 and four
  // times -1.
  for (int k = 0; k < 5; ++k) Colors[k] = cl::StrToInt(ExtractWordAt(k + 1, Text, blank));
}

void LoadStoredSkinEntries(const TsStoredSkin& Stored, TsSkinManager* Manager, TsLoadedSkin& Skin) {
  Skin.MasterBitmap = std::make_shared<cl::TBitmap>();
  Skin.MasterBitmap->Assign(&Stored.MasterBitmap());
  FormatMasterBitmap(*Skin.MasterBitmap);
  // The lists are emptied before filling, so a repeated call does not add entries twice.
  Skin.ma.clear();
  for (int i = 0; i < Stored.Images().Count(); ++i) Skin.ma.push_back(MaskOf(*Stored.Images().Items(i), Manager));
  Skin.pa.clear();
  for (int i = 0; i < Stored.Patterns().Count(); ++i) {
    const TsSkinPattern& p = *Stored.Patterns().Items(i);
    auto picture = std::make_shared<cl::TJPEGImage>();
    picture->Assign(&p.Image());
    // Names go to upper case here as they do in MaskOf, so masks and patterns follow one spelling.
    Skin.pa.push_back({std::move(picture), cl::AnsiUpperCase(p.SectionName), cl::AnsiUpperCase(p.PropertyName)});
  }
}

// The title-button values, such as BISpacing and the glow numbers, are not set here and keep what
// SkinData already holds.
void ReadStoredSkinRecords(const TsStoredSkin& Stored, TsLoadedSkin& Skin) {
  TsSkinData& d = Skin.SkinData;
  d.Version = Stored.Version;
  d.Author = Stored.Author;
  d.Description = Stored.Description;
  d.Shadow1Color = Stored.Shadow1Color;
  d.Shadow1Offset = Stored.Shadow1Offset;
  d.Shadow1Blur = Stored.Shadow1Blur;
  d.Shadow1Transparency = Stored.Shadow1Transparency;
  d.BorderColor = Stored.BorderColor;
  Skin.gd.clear();
  for (int i = 0; i < Stored.GeneralData().Count(); ++i) Skin.gd.push_back(RecordOf(*Stored.GeneralData().Items(i)));
}

}  // namespace skin
