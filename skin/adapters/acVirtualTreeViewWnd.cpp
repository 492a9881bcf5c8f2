/*
 * Skins a virtual tree through property and event names alone. SaveStandardColors records the
 * tree's file colours and owner-draw option, ApplySkinColors overwrites them and hooks the header
 * events, and RestoreStandardColors puts them back. The tree then calls AdvancedHeaderDraw for its
 * header parts, while the frame and scroll bars are painted from the skin cache around the tree's
 * own output. The installed handlers hold a pointer to the adapter, so they have to be cleared
 * before it goes.
 */
#include "skin/adapters/acVirtualTreeViewWnd.h"

#include <memory>
#include <string>

#include "classlib/TypInfo.h"
#include "classlib/controls/Control.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Colors.h"
#include "classlib/graphics/Font.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/TextConstants.h"
#include "platform/window/Activation.h"
#include "platform/window/AnsiText.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterCache.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/AdapterHelpers.h"
#include "skin/adapters/ScrollBarPainting.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/PublishedProperties.h"
#include "skin/data/SkinColors.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/CacheRef.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinItems.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/SkinText.h"
#include "skin/paint/sCommonData.h"

namespace skin {
namespace {

constexpr const char* kDrawEvent = "OnAdvancedHeaderDraw";
constexpr const char* kQueryEvent = "OnHeaderDrawQueryElements";
// The order matters: saving and restoring match these names to the three saved colour fields by
// position.
constexpr const char* kFileColours[] = {"CompressedTextColor", "FileTextColor", "FolderTextColor"};

cl::TObject* HeaderOf(const cl::TObject* Tree) { return GetObjectProperty(Tree, "Header"); }

// A property the tree's version does not publish is skipped.
void SetColor(cl::TObject* Obj, const std::string& Name, cl::TColor Value) {
  if (HasProperty(Obj, Name)) SetColorPropByName(Obj, Name, Value);
}

// The header's colours and the look of the painted column area.
void SetHeaderLook(cl::TObject* Tree, cl::TColor Column, cl::TColor Header, cl::TColor Font) {
  cl::TObject* header = HeaderOf(Tree);
  SetColor(GetObjectProperty(Tree, "PaintInfoColumn"), "Color", Column);
  SetColor(header, "Color", Header);
  SetColor(GetObjectProperty(header, "Font"), "Color", Font);
}

// The caption is a wide string property; a column without one gives an empty text.
std::string ColumnText(const cl::TObject* Column) {
  const cl::TPropInfo* text = cl::GetPropInfo(Column, "Text");
  return text ? win::wm::Narrow(cl::GetWideStrProp(Column, text)) : std::string();
}

}  // namespace

cl::TObject* TacVirtualTreeViewWnd::Tree() const { return SkinData ? SkinData->OwnerControl : nullptr; }

// Has to run before ApplySkinColors overwrites these values, or the skin's colours would be saved
// as the standard ones. A colour property that does not exist is kept as nullopt, which tells
// RestoreStandardColors to leave it alone.
void TacVirtualTreeViewWnd::SaveStandardColors() {
  TacEditWnd::SaveStandardColors();
  cl::TObject* colours = GetObjectProperty(Tree(), "VETColors");
  const auto read = [&](const char* name) -> std::optional<cl::TColor> {
    if (!HasProperty(colours, name)) return std::nullopt;
    return GetColorPropByName(colours, name);
  };
  SavedCompressedTextColor = read(kFileColours[0]);
  SavedFileTextColor = read(kFileColours[1]);
  SavedFolderTextColor = read(kFileColours[2]);
  SavedOwnerDraw = SetPropertyContains(HeaderOf(Tree()), "Options", "hoOwnerDraw");
}

void TacVirtualTreeViewWnd::ApplySkinColors() {
  TacEditWnd::ApplySkinColors();
  cl::TObject* tree = Tree();
  const TsSkinManager* manager = TsSkinManager::DefaultManager();
  const TsGeneralData* section = SkinData ? SkinData->Section() : nullptr;
  if (!tree || !manager || !section) return;
  cl::TObject* colours = GetObjectProperty(tree, "VETColors");
  for (const char* name : kFileColours) SetColor(colours, name, section->HotFontColor[0]);
  // A tree that paints its header itself keeps doing so.
  if (HasProperty(tree, kDrawEvent) && !MethodAssigned(tree, kDrawEvent)) {
    // The handler captures this, so it is valid only as long as the adapter lives; Destroy and
    // RestoreStandardColors clear it. On a second call the event is already assigned and this
    // whole block is skipped.
    SetMethodProperty(
        tree, kDrawEvent,
        TVTAdvancedHeaderPaintEvent([this](cl::TObject* sender, TVTHeaderPaintInfo& info, unsigned elements) {
          AdvancedHeaderDraw(sender, info, elements);
        }));
    if (HasProperty(tree, kQueryEvent)) {
      if (!MethodAssigned(tree, kQueryEvent))
        SetMethodProperty(
            tree, kQueryEvent,
            TVTHeaderPaintQueryElementsEvent([this](cl::TObject* sender, TVTHeaderPaintInfo& info, unsigned& elements) {
              HeaderDrawQueryElements(sender, info, elements);
            }));
      // Owner drawing is switched on even when the tree already had a query handler of its own.
      ChangeSetProperty(HeaderOf(tree), "Options", "hoOwnerDraw", true);
    }
    m_headerHandlersInstalled = true;
  }
  if (GetObjectProperty(tree, "PaintInfoColumn")) {
    const TsLoadedSkin& skin = manager->Skin();
    SetOrdProperty(GetObjectProperty(tree, "PaintInfoColumn"), "Style", 1);
    SetHeaderLook(tree, GetGlobalColor(skin), GetGlobalHotColor(skin), GetGlobalFontColor(skin));
    // The frame is included because the tree's header is painted during non-client painting, so a
    // client repaint alone would leave the old header colours standing.
    win::RedrawWindow(Handle, nullptr, nullptr,
                      win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW | win::RDW_FRAME);
    SetOrdProperty(tree, "Themed", 0);
  }
}

// Assigning an empty value unhooks an event; events without a handler are not written. Resetting
// the flag keeps Destroy from clearing a second time.
void TacVirtualTreeViewWnd::ClearHeaderHandlers(cl::TObject* Tree) {
  for (const char* event : {kDrawEvent, kQueryEvent})
    if (MethodAssigned(Tree, event)) SetMethodProperty(Tree, event, std::any());
  m_headerHandlersInstalled = false;
}

void TacVirtualTreeViewWnd::Destroy() {
  // On the way out of a form the adapter may fall silent without giving the colours back; the
  // handlers it installed must still not outlive it.
  if (m_headerHandlersInstalled && SkinData && SkinData->OwnerControl) ClearHeaderHandlers(SkinData->OwnerControl);
  TacEditWnd::Destroy();
}

void TacVirtualTreeViewWnd::RestoreStandardColors() {
  TacEditWnd::RestoreStandardColors();
  cl::TControl* tree = SkinData ? SkinData->OwnerControl : nullptr;
  // A tree being destroyed is left untouched here. The installed flag stays set in that case, so
  // Destroy still unhooks the handlers.
  if (!tree || tree->HasState(cl::csDestroying)) return;
  cl::TObject* colours = GetObjectProperty(tree, "VETColors");
  const std::optional<cl::TColor>* saved[] = {&SavedCompressedTextColor, &SavedFileTextColor, &SavedFolderTextColor};
  for (int i = 0; i < 3; ++i)
    if (*saved[i]) SetColor(colours, kFileColours[i], **saved[i]);
  // Whoever set them, the header draw events go with the skin.
  ClearHeaderHandlers(tree);
  // Puts the option back as SaveStandardColors found it, on or off.
  ChangeSetProperty(HeaderOf(tree), "Options", "hoOwnerDraw", SavedOwnerDraw);
  if (GetObjectProperty(tree, "PaintInfoColumn")) {
    // Theming and the header colours return to fixed standard values, not to saved ones.
    SetOrdProperty(tree, "Themed", 1);
    SetHeaderLook(tree, cl::clBtnFace, cl::clBtnFace, cl::clBtnText);
  }
}

// Claims the parts that AdvancedHeaderDraw knows how to paint.
void TacVirtualTreeViewWnd::HeaderDrawQueryElements(cl::TObject*, TVTHeaderPaintInfo&, unsigned& Elements) {
  Elements = HeaderPartBackground | HeaderPartCentredText | HeaderPartSortGlyph | HeaderPartText;
}

// Paints one header part into a bitmap and copies it to the tree's canvas. A call with the
// background bit draws only the background and returns; text and sort glyph come in calls without
// that bit and are laid over what the canvas already shows.
void TacVirtualTreeViewWnd::AdvancedHeaderDraw(cl::TObject*, TVTHeaderPaintInfo& PaintInfo, unsigned Elements) {
  if (InScrollMessage || !IsSkinned(SkinData, true) || !PaintInfo.TargetCanvas) return;
  TsSkinManager* manager = TsSkinManager::DefaultManager();
  if (!manager) return;
  const TsLoadedSkin& skin = manager->Skin();
  cl::TCanvas& target = *PaintInfo.TargetCanvas;
  const cl::TRect r = PaintInfo.PaintRectangle;
  const int w = r.right - r.left, h = r.bottom - r.top;
  // Header space that belongs to no column is just filled with the section's colour.
  if (!PaintInfo.Column) {
    if (skin.IsValidSkinIndex(SkinData->SkinIndex))
      FillRectColor(target.Handle(), r, skin.gd[static_cast<std::size_t>(SkinData->SkinIndex)].Color);
    return;
  }
  if (w <= 0 || h <= 0) return;
  std::string name = "COLHEADER";
  int section = skin.FindSectionIndex(name);
  // The name is reassigned inside the lookup, so that the index and the name handed to
  // PaintSkinItem stay a matching pair when the button section stands in.
  if (section < 0) section = skin.FindSectionIndex(name = "BUTTON");
  // Pressed wins over hovered: a column that is both gets state 2.
  const int state = PaintInfo.IsDownIndex ? 2 : PaintInfo.IsHoverIndex ? 1 : 0;
  const auto bmp = NewBitmap24(w, h);
  cl::TCanvas& canvas = *bmp->Canvas();
  if (Elements & HeaderPartBackground) {
    // The cache is referenced at the column's own position, so whatever shows through the item
    // lines up with the surrounding background.
    const CacheRef behind =
        SkinData->CacheBitmap ? MakeCacheRef(SkinData->CacheBitmap.get(), r.left, r.top) : EmptyCacheRef;
    PaintSkinItem(section, name, behind, true, state, {0, 0, w, h}, {0, 0}, bmp.get(), manager);
    win::BitBlt(target.Handle(), r.left, r.top, w, h, canvas.Handle(), 0, 0, win::SRCCOPY);
    return;
  }
  // Starts from the pixels already on the canvas, so the copy back at the end keeps the background
  // painted earlier.
  win::BitBlt(canvas.Handle(), 0, 0, w, h, target.Handle(), r.left, r.top, win::SRCCOPY);
  cl::TObject* header = HeaderOf(Tree());
  if (auto* font = dynamic_cast<cl::TFont*>(GetObjectProperty(header, "Font"))) canvas.SetFont(font);
  const std::string text = ColumnText(PaintInfo.Column);
  const cl::TRect& t = PaintInfo.TextRectangle;
  // Moves the text rectangle into bitmap coordinates: with r.left at 100, a text from 106 to 180
  // becomes 6 to 80.
  const cl::TRect inBitmap{t.left - r.left, t.top - r.top, t.right - r.left, t.bottom - r.top};
  const bool enabled = win::IsWindowEnabled(Handle);
  // Skipped when the centred bit is set too, otherwise the caption would be drawn twice.
  if ((Elements & HeaderPartText) && !(Elements & HeaderPartCentredText) && !text.empty())
    DrawSkinText(&canvas, text.c_str(), enabled, inBitmap, 0, section, state != 0, manager);
  if ((Elements & HeaderPartSortGlyph) && PaintInfo.ShowSortGlyph) {
    const int glyph =
        GetOrdProperty(header, "SortDirection") != 0 ? skin.ConstData.GlyphScrollTop : skin.ConstData.GlyphScrollBottom;
    if (skin.IsValidImgIndex(glyph)) {
      const TsMaskData& mask = skin.ma[static_cast<std::size_t>(glyph)];
      // The tree decides the glyph's horizontal place, while its height is centred here: a glyph 8
      // high in a header 20 high starts at 6.
      DrawMaskImage(bmp.get(), {PaintInfo.SortGlyphX - r.left, (h - MaskImageHeight(mask)) / 2}, state, 1, mask,
                    MakeCacheRef(bmp.get(), 0, 0));
    }
  }
  if (Elements & HeaderPartCentredText)
    DrawSkinText(&canvas, text.c_str(), enabled, inBitmap, win::DT_VCENTER | win::DT_SINGLELINE | win::DT_END_ELLIPSIS,
                 section, state != 0, manager);
  win::BitBlt(target.Handle(), r.left, r.top, w, h, canvas.Handle(), 0, 0, win::SRCCOPY);
}

// With the skin off, messages go straight to the edit adapter.
void TacVirtualTreeViewWnd::AdapterWndProc(cl::TMessage& Message) {
  if (!IsSkinned(SkinData, false)) {
    TacEditWnd::AdapterWndProc(Message);
    return;
  }
  switch (Message.Msg) {
    case win::WM_HSCROLL:
    case win::WM_VSCROLL:
      // The tree reads its position from the bar, which the skinned thumb does not move.
      if (win::LOWORD(Message.WParam) == win::SB_THUMBTRACK) {
        const int bar = Message.Msg == win::WM_VSCROLL ? win::SB_VERT : win::SB_HORZ;
        win::SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = win::SIF_TRACKPOS;
        win::GetScrollInfo(Handle, bar, &info);
        // The mask changes from reading the track position to writing the position only. Passing
        // FALSE keeps the system from redrawing its own bar over the skinned one.
        info.fMask = win::SIF_POS;
        info.nPos = info.nTrackPos;
        win::SetScrollInfo(Handle, bar, &info, win::FALSE);
      }
      break;
    // Swallowed, so the background is not filled before the tree paints itself.
    case win::WM_ERASEBKGND: return;
    case win::WM_NCPAINT:
      // A hidden window takes the base adapter's path, since there is nothing to print.
      if (!win::IsWindowVisible(Handle)) break;
      OnNcPaint(Message);
      return;
    case win::WM_PRINT: OnPrint(Message); return;
  }
  TacEditWnd::AdapterWndProc(Message);
}

// The corners are completed in the cache before it is copied. Only strips as wide as the left
// border reach the DC, which leaves the tree's header and client area alone, and the scroll bars
// go on last.
void TacVirtualTreeViewWnd::PaintFrame(cl::TMessage& Message, win::HDC DC) {
  FillTransparentCorners(*SkinData, 0, *this);
  if (SkinData->CacheBitmap) {
    cl::TBitmap& cache = *SkinData->CacheBitmap;
    BlitFrameStrips(DC, 0, 0, cache.Width(), cache.Height(), cache.Canvas()->Handle(), 0, 0, Borders.Left);
  }
  PaintScrollBars(*this, Handle, DC, -1);
  Message.Result = 0;
}

// The tree paints its header in the frame: it prints itself into the window's DC, and the skinned
// frame goes round that.
void TacVirtualTreeViewWnd::OnNcPaint(cl::TMessage& Message) {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  SkinData->SetUpdating(SkinData->Updating());
  if (SkinData->UpdatingFlag()) return;
  if (SkinData->BGChanged) {
    // The colours may not have been applied by the first paint; they are set before the cache is
    // built.
    if (!ColorsApplied) ApplySkinColors();
    PrepareAdapterCache(SkinData, Handle, ForeignDialog);
  }
  const TAdapterDc dc(Handle);
  // Declared after the adapter DC, so the DC's state is restored before that DC object is
  // destroyed.
  const win::DcStateSaver saved(dc.Dc());
  win::LPARAM flags = 0;
  CallPrevWndProc(win::WM_PRINT, reinterpret_cast<win::WPARAM>(dc.Dc()), flags);
  PaintFrame(Message, dc.Dc());
}

// Prints into the caller's DC: first the client area, then the tree's own full print, then the
// skinned frame on top. The updating flag is cleared first, so printing is not held back as
// OnNcPaint is.
void TacVirtualTreeViewWnd::OnPrint(cl::TMessage& Message) {
  const auto dc = reinterpret_cast<win::HDC>(Message.WParam);
  SkinData->SetUpdating(false);
  if (SkinData->BGChanged) PrepareAdapterCache(SkinData, Handle, false);
  {
    // The shifted origin applies to the client print only; the block ends before the later steps,
    // which draw in window coordinates.
    const win::DcStateSaver saved(dc);
    cl::TObject* header = HeaderOf(Tree());
    const int headerHeight =
        SetPropertyContains(header, "Options", "hoVisible") ? static_cast<int>(GetOrdProperty(header, "Height")) : 0;
    // The left border's width serves for the top as well. With a border of 2 and a visible header
    // 20 high, the client area starts at (2, 22); with the header hidden, at (2, 2).
    cl::MoveWindowOrg(dc, Borders.Left, Borders.Left + headerHeight);
    win::LPARAM flags = 0;
    CallPrevWndProc(win::WM_PRINTCLIENT, Message.WParam, flags);
  }
  CallPrevWndProc(win::WM_PRINT, Message.WParam, Message.LParam);
  PaintFrame(Message, dc);
}

}  // namespace skin
