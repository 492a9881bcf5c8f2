/*
 * Works out what a control's background is, as a bitmap with an offset or as a colour, for
 * children and painters that need to show through. AnswerBackgroundQuery chooses by the section's
 * transparency: its own cache or colour when opaque, its cache when partly see-through, and
 * usually the parent's answer when fully so. That last case can climb through several parents,
 * each level adding its own place. GetParentCache and GetParentCacheWnd put the same question to
 * the parent and turn the reply into a CacheRef.
 */
#include "skin/paint/ControlBackground.h"

#include "classlib/controls/WinControl.h"
#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Window.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/ColorMath.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

constexpr int ThickBorderSides = 24;
constexpr int MostlyTransparent = 50;

// The owner's colour as stored: the control's, a provider's form's, or the button face.
cl::TColor OwnerColor(const TsCommonData& SkinData) {
  if (SkinData.OwnerControl) return SkinData.OwnerControl->Color();
  if (auto* provider = dynamic_cast<TsProviderOwner*>(SkinData.OwnerObject)) return provider->ProvidedForm()->Color();
  return cl::clBtnFace;
}

// The colour behind the owner: its parent's, asked further up past see-through parents.
cl::TColor ParentColor(const TsCommonData& SkinData, win::HWND Wnd) {
  cl::TColor colour = TransparentKeyColor;
  if (SkinData.OwnerControl)
    colour = QueryControlColor(SkinData.OwnerControl->Parent());
  else if (Wnd)
    colour = QueryWindowColor(win::GetParent(Wnd));
  // The key colour stands for no answer, so the owner's own colour is used then, converted because
  // it may be a system colour.
  return colour != TransparentKeyColor ? colour : cl::ColorToRGB(OwnerColor(SkinData));
}

// The cache itself, or its key colour when there is none yet.
void AnswerOwnCache(TsCommonData& SkinData, BackgroundQuery& Query) {
  if (!SkinData.CacheBitmap) {
    Query.Kind = BackgroundColor;
    Query.Color = TransparentKeyColor;
    return;
  }
  Query.Kind = BackgroundBitmap;
  // When drawing, the offsets are the start point in the cache and Bitmap is not set. Otherwise
  // the caller gets the bitmap with zero offsets, since the cache begins at the owner's own
  // corner.
  if (Query.DrawFlag) {
    const cl::TRect& r = Query.R;
    win::BitBlt(Query.DC, r.left, r.top, r.right - r.left, r.bottom - r.top, SkinData.CacheBitmap->Canvas()->Handle(),
                Query.OffsetX, Query.OffsetY, win::SRCCOPY);
    return;
  }
  Query.Bitmap = SkinData.CacheBitmap.get();
  Query.OffsetX = Query.OffsetY = 0;
}

bool HasThickBorder(const TsCommonData& SkinData) {
  const TsMaskData* border = SkinData.BorderMask();
  // Opposite sides are added together: 12 + 12 is not yet thick, 13 + 12 is.
  return border && (border->WL + border->WR > ThickBorderSides || border->WT + border->WB > ThickBorderSides);
}

}  // namespace

void AnswerBackgroundQuery(TsCommonData& SkinData, BackgroundQuery& Query, bool Hot, win::HWND Wnd) {
  if (!IsSkinned(&SkinData, false) || SkinData.CustomColor()) {
    Query.Kind = BackgroundColor;
    // With neither a control nor a provider behind it, Query.Color keeps the value the caller gave
    // it.
    if (SkinData.OwnerControl || dynamic_cast<TsProviderOwner*>(SkinData.OwnerObject))
      Query.Color = OwnerColor(SkinData);
    return;
  }
  const TsGeneralData& section = *SkinData.Section();
  const int t = Hot ? section.HotTransparency : section.Transparency;
  const int g = Hot ? section.HotGradientPercent : section.GradientPercent;
  const int i = Hot ? section.HotImagePercent : section.ImagePercent;
  if (t == 0) {
    if (g > 0 || i > 0) {
      AnswerOwnCache(SkinData, Query);
      return;
    }
    Query.Kind = BackgroundColor;
    Query.Bitmap = SkinData.CacheBitmap.get();
    // No window is needed here: at transparency 0 the colour is settled before any parent is
    // looked up.
    Query.Color = GetControlBgColor(SkinData, Hot, 0);
    if (Query.DrawFlag) FillRectColor(Query.DC, Query.R, Query.Color);
    return;
  }
  if (t != 100) {
    AnswerOwnCache(SkinData, Query);
    return;
  }
  cl::TControl* owner = SkinData.OwnerControl;
  // A thick border keeps even a fully see-through control from passing the query on: its cache
  // answers, and only without one is a colour taken from the parent or the manager.
  if (HasThickBorder(SkinData)) {
    if (SkinData.CacheBitmap) {
      AnswerOwnCache(SkinData, Query);
      return;
    }
    Query.Kind = BackgroundColor;
    Query.Color = owner && owner->Parent() ? QueryControlColor(owner->Parent()) : GlobalColorOf(DefaultSkinManager());
    return;
  }
  // Fully see-through: the parent answers, and this control's place is added to a bitmap's offset.
  if (owner && owner->Parent()) {
    QueryParentBackground(Query, owner->Parent(), Query.DrawFlag);
    if (Query.Kind == BackgroundBitmap) {
      // The parent's offset refers to the parent's corner; adding the control's place makes it
      // refer to this one: 30 from the parent and Left 10 give 40.
      Query.OffsetX += owner->Left();
      Query.OffsetY += owner->Top();
    }
  } else if (Wnd) {
    QueryParentBackgroundWnd(Query, win::GetParent(Wnd), false);
    // The parent's picture is the window's background only at the window's place in it.
    if (Query.Kind == BackgroundBitmap) {
      const cl::TPoint place = PlaceInParentBackground(Wnd);
      Query.OffsetX += place.x;
      Query.OffsetY += place.y;
    }
  } else {
    Query.Kind = BackgroundColor;
    Query.Color = GlobalColorOf(DefaultSkinManager());
  }
}

cl::TColor GetControlBgColor(const TsCommonData& SkinData, bool Hot, win::HWND Wnd) {
  if (!IsSkinned(&SkinData, false)) return OwnerColor(SkinData);
  const TsGeneralData& section = *SkinData.Section();
  const int t = Hot ? section.HotTransparency : section.Transparency;
  // Skin colours may be system colours: the mix works on bytes.
  const cl::TColor own = cl::ColorToRGB(Hot ? section.HotColor : section.Color);
  // A custom colour replaces the section's colour only when the section is opaque; any
  // transparency mixes in the section's own.
  if (t == 0) return SkinData.CustomColor() ? OwnerColor(SkinData) : own;
  const cl::TColor parent = ParentColor(SkinData, Wnd);
  if (t >= 100) return parent;
  // The factor is the parent's share: at 25 a parent channel of 200 and an own channel of 100 give
  // 125.
  return MixColorsByFactor(parent, own, t / 100.0);
}

void GetParentCache(TsCommonData& SkinData, CacheRef& Ref) {
  cl::TControl* owner = SkinData.OwnerControl;
  if (IsSkinned(&SkinData, false) && owner && owner->Parent()) {
    BackgroundQuery query;
    QueryParentBackground(query, owner->Parent(), false);
    BackgroundToCacheRef(query, Ref);
    return;
  }
  // Without a skinned owner that has a parent there is no bitmap to refer to, so painters get this
  // control's background as a plain fill colour.
  Ref.Ready = false;
  Ref.FillColor = GetControlBgColor(SkinData, false, 0);
}

void GetParentCacheWnd(win::HWND Wnd, CacheRef& Ref) {
  // Cleared before the early return, so a window without a parent never leaves an old bitmap
  // marked as ready; FillColor stays as the caller had it.
  Ref.Ready = false;
  const win::HWND parent = win::GetParent(Wnd);
  if (!parent) return;
  BackgroundQuery query;
  QueryParentBackgroundWnd(query, parent, false);
  BackgroundToCacheRef(query, Ref);
}

int GetFontSkinIndex(cl::TControl* Control, int DefaultIndex, TsSkinManager* Manager) {
  cl::TWinControl* parent = Control ? Control->Parent() : nullptr;
  if (!parent) return DefaultIndex;
  // The answer is the section index plus one: 5 means section 4, and 0 becomes -1, which falls
  // back to DefaultIndex.
  const int index = static_cast<int>(AskControl(parent, CmdGetSkinIndex)) - 1;
  const TsLoadedSkin* skin = LoadedSkinOf(Manager ? Manager : DefaultSkinManager());
  if (index < 0 || !skin || !skin->IsValidSkinIndex(index)) return DefaultIndex;
  const TsGeneralData& section = skin->gd[static_cast<std::size_t>(index)];
  // A parent with transparency 51 shows mostly what is behind it, so its own parent is asked; at
  // 50 this one decides. The climb ends at the latest at a control without a parent, with
  // DefaultIndex.
  if (section.Transparency > MostlyTransparent) return GetFontSkinIndex(parent, DefaultIndex, Manager);
  return section.GiveOwnFont ? index : DefaultIndex;
}

}  // namespace skin
