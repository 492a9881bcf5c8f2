// Drawing skinned menu items: popup items over their popup's cached background, bar items over the
// menu line.
#include <algorithm>
#include <exception>

#include "classlib/forms/Form.h"
#include "classlib/forms/Screen.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/menus/MainMenu.h"
#include "classlib/menus/Menu.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "platform/gdi/text/Text.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/WordUtils.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinMenus.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/Blends.h"
#include "skin/paint/CanvasText.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/MaskedCopies.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinItems.h"
#include "skin/paint/SkinText.h"

namespace skin {

namespace {

constexpr cl::TColor KeyColour = 0xFF00FF;

void Blit(win::HDC Dst, int X, int Y, int W, int H, cl::TBitmap& Src, int SX, int SY) {
  win::BitBlt(Dst, X, Y, W, H, Src.Canvas()->Handle(), SX, SY, win::SRCCOPY);
}

// R of an item Width wide, taken over to the item's other side when the item is mirrored.
cl::TRect Mirrored(const cl::TRect& R, int Width, bool RightToLeft) {
  // In an item 100 wide, 4 to 20 becomes 80 to 96: the width is kept and left stays below right.
  return RightToLeft ? cl::TRect{Width - R.right, R.top, Width - R.left, R.bottom} : R;
}

// True while no item of Item's list up to Item starts a new column.
bool InFirstColumn(cl::TMenuItem& Item) {
  cl::TMenuItem* parent = Item.Parent();
  if (!parent) return true;
  // The item itself is included, so one that starts a column is already outside the first. With a
  // break at index 3, items 0 to 2 give true and 3 onwards false. Hidden items count too.
  for (int i = 0; i <= Item.MenuIndex(); ++i)
    if (parent->Items(i)->Break() != cl::mbNone) return false;
  return true;
}

// The visible neighbours of Item in its list.
cl::TMenuItem* NextVisible(cl::TMenuItem& Item) {
  cl::TMenuItem* parent = Item.Parent();
  // Nil means that Item is the last visible one, which the callers use to finish the popup's lower
  // edge.
  for (int i = Item.MenuIndex() + 1; parent && i < parent->Count(); ++i)
    if (parent->Items(i)->Visible()) return parent->Items(i);
  return nullptr;
}
bool IsFirstVisible(cl::TMenuItem& Item) {
  cl::TMenuItem* parent = Item.Parent();
  for (int i = 0; parent && i < Item.MenuIndex(); ++i)
    if (parent->Items(i)->Visible()) return false;
  return true;
}

// The glyph character of a system menu command, nil for other commands.
const char* SystemCommandGlyph(std::intptr_t Tag) {
  // The characters are meant for the Webdings font, which DrawItemGlyph selects before drawing
  // them.
  switch (Tag) {
    case win::SC_MINIMIZE: return "0";
    case win::SC_MAXIMIZE: return "1";
    case win::SC_RESTORE: return "2";
    case win::SC_CLOSE: return "r";
    default: return nullptr;
  }
}

unsigned AlignmentFlag(cl::TAlignment A) {
  switch (A) {
    case cl::taRightJustify: return win::DT_RIGHT;
    case cl::taCenter: return win::DT_CENTER;
    // DT_LEFT is zero, so it adds nothing to the flags it is joined with and a DT_CENTER already
    // there stays in force.
    default: return win::DT_LEFT;
  }
}

}  // namespace

void TsSkinableMenus::PaintPopupFrame(win::HWND Wnd, cl::TBitmap& Background, bool First, bool Last, cl::TRect R,
                                      int ExtraW) {
  // The window's own DC reaches the border outside the client area, where the item's canvas cannot
  // draw. The guard releases it on every way out.
  const win::HDC dc = win::GetWindowDC(Wnd);
  const win::ScopeGuard release([Wnd, dc] { win::ReleaseDC(Wnd, dc); });
  const int w = Background.Width(), h = Background.Height(), bw = BorderWidth;
  // The frame comes together item by item: the first brings the top edge, the last the bottom
  // edge, and each one the side strips at its own height.
  if (First) Blit(dc, 0, 0, w, bw, Background, 0, 0);
  if (Last) Blit(dc, 0, h - bw, w, bw, Background, 0, h - bw);
  const int left = ExtraW + std::max(SkinBorderWidth(), bw), height = R.bottom - R.top;
  // R counts from the client area and the background from the window's corner, hence the added
  // border. An item at top 20 with a border of 3 takes its strips from row 23.
  Blit(dc, 0, bw + R.top, left, height, Background, 0, bw + R.top);
  Blit(dc, w - bw, bw + R.top, bw, height, Background, w - bw, bw + R.top);
}

TsSkinableMenus::PopupBackgroundRec* TsSkinableMenus::PopupOfCanvas(cl::TCanvas& Canvas, cl::TMenuItem& AnItem,
                                                                    win::HWND& Wnd) {
  // Without a window to ask, the size is worked out from the content plus a border on both sides,
  // so that the lookup still gets the full window size.
  Wnd = IsNTPlatform() ? win::WindowFromDC(Canvas.Handle()) : nullptr;
  cl::TRect window{};
  if (Wnd) {
    win::GetWindowRect(Wnd, &window);
  } else {
    window = {0, 0, PopupContentWidth(Canvas, AnItem) + 2 * BorderWidth,
              PopupContentHeight(Canvas, AnItem) + 2 * BorderWidth};
  }
  return FindPopupBackground(&AnItem, window.right - window.left, Wnd, window.bottom - window.top);
}

void TsSkinableMenus::DrawMenuItem(cl::TMenuItem& Item, cl::TCanvas& Canvas, cl::TRect R, cl::TOwnerDrawState State) {
  if (!m_manager || !m_manager->Active() || !LoadedSkinOf(m_manager)) return;
  // The popup window and its background, built on first use.
  win::HWND wnd = nullptr;
  PopupBackgroundRec* rec = PopupOfCanvas(Canvas, Item, wnd);
  cl::TBitmap* bg = rec ? rec->Background.get() : nullptr;
  const int extraW = InFirstColumn(Item) ? ExtraLineWidthOf(rec) : 0;
  if (wnd && bg) PaintPopupFrame(wnd, *bg, IsFirstVisible(Item), !NextVisible(Item), R, extraW);
  if (!wnd) PostPreparePopup(Item);

  // Dividers and captions go first because they can be drawn without a background; the items after
  // them cannot.
  if (Item.IsLine()) return DrawDividerItem(Canvas, R, bg, extraW);
  if (IsCaptionItem(Item)) return DrawCaptionItem(Item, Canvas, R, bg, extraW);
  if (!bg) return;

  const win::HDC dc = Canvas.Handle();
  const int bh = bg->Height() - 2 * BorderWidth;
  // The column below its last item, and the gap left of a new column, show the background.
  const cl::TMenuItem* next = NextVisible(Item);
  // With a background 206 high and a border of 3, bh is 200. A last item ending at 180 then has
  // the 20 rows below it filled from background row 183. An item followed by a new column is
  // treated the same way.
  if ((next && next->Break() != cl::mbNone) || (!next && R.bottom < bh))
    Blit(dc, R.left, R.bottom, R.right - R.left, bh - R.bottom, *bg, R.left + BorderWidth, R.bottom + BorderWidth);
  // The test on R.left keeps the four-pixel strip from starting left of the client area.
  if (Item.Break() != cl::mbNone && R.left >= 4)
    Blit(dc, R.left - 4, 0, 4, bh, *bg, R.left - 4 + BorderWidth, BorderWidth);

  TItemFace face;
  face.Caption = Item.Caption();
  if (Item.ShortCut() != cl::scNone) face.ShortCut = cl::ShortCutToText(Item.ShortCut());
  face.Enabled = Item.Enabled();
  face.Radio = Item.RadioItem();
  // The same two sources that DrawItemGlyph draws from. An item with a picture shows its checked
  // state by a frame around it, not by a check mark.
  face.HasPicture = (Item.HasBitmap() && !Item.Bitmap()->Empty()) ||
                    (Item.GetParentMenu() && Item.GetParentMenu()->Images() && Item.ImageIndex() >= 0);
  face.GlyphWidth = MenuGlyphSize(Item, false).x;
  face.Menu = Item.GetParentMenu();
  DrawItemFace(&Item, face, Canvas, R, State, *bg, extraW);
  // DrawItemFace starts right of the extra band, so the band is painted here, once and over the
  // full height, by the first visible item.
  if (extraW > 0 && IsFirstVisible(Item)) Blit(dc, 0, 0, extraW + BorderWidth, bh, *bg, BorderWidth, BorderWidth);
}

// Composes the item in a bitmap: background, skin section, check mark, glyph, caption, shortcut,
// then the application's OnDrawItem. Item is nil for an entry that has no menu item object; such
// an entry gets no glyph and no OnDrawItem call.
void TsSkinableMenus::DrawItemFace(cl::TMenuItem* Item, const TItemFace& Face, cl::TCanvas& Canvas, cl::TRect R,
                                   cl::TOwnerDrawState State, cl::TBitmap& Background, int ExtraW) {
  const TsLoadedSkin* skin = LoadedSkinOf(m_manager);
  cl::TBitmap* bg = &Background;
  // The extra band is left out of the width, so positions in the bitmap count from the band's
  // right edge. With R from 0 to 200 and a band of 20, w is 180 and bitmap column 0 lands at 20.
  const int w = R.right - R.left - ExtraW, h = R.bottom - R.top;
  if (!skin || w <= 0 || h <= 0) return;
  auto bmp = NewBitmap24(w, h);
  // A disabled item stays in its normal look even while it is selected.
  const bool hot = Face.Enabled && (State & cl::odSelected);
  Blit(bmp->Canvas()->Handle(), 0, 0, w, h, *bg, R.left + ExtraW + BorderWidth, R.top + BorderWidth);
  // A skin without this section leaves the plain background under the text.
  const int section = skin->FindSectionIndex("MENUITEM");
  if (section >= 0)
    PaintSkinItem(section, "MENUITEM", MakeCacheRef(bg, BorderWidth, BorderWidth), true, hot ? 1 : 0, {0, 0, w, h},
                  {R.left + ExtraW, R.top}, bmp.get(), m_manager);

  // Check mark of an item without a picture of its own, in the glyph column.
  const bool rightToLeft = IsRightToLeft(Face.Menu);
  if ((State & cl::odChecked) && !Face.HasPicture) {
    int mask = skin->FindGlobalMaskIndex(Face.Radio ? "RADIOCHECKED" : "CHECK");
    // BOXCHECKED stands in when the skin lacks the mark asked for. If that is missing too, no mark
    // is drawn.
    if (mask < 0) mask = skin->FindGlobalMaskIndex("BOXCHECKED");
    if (const TsMaskData* m = skin->MaskAt(mask)) {
      // Centred in height: a mark 12 high in an item of 22 starts at row 5.
      const int mh = MaskImageHeight(*m), top = (h - mh) / 2;
      const cl::TRect mark = Mirrored({Margin, top, Margin + MaskImageWidth(*m), top + mh}, w, rightToLeft);
      DrawMaskImage(bmp.get(), {mark.left, mark.top}, hot ? 1 : 0, 1, *m, EmptyCacheRef);
    }
  }
  if (Item) DrawItemGlyph(*Item, *bmp, State);

  // Caption and shortcut, on the other side of the glyph column.
  cl::TCanvas& c = *bmp->Canvas();
  // Set after DrawItemGlyph, which can leave Webdings in this same canvas, and before the shortcut
  // is measured, since its width depends on the font.
  SetMenuFont(c, Face.Menu, (State & cl::odDefault) != 0);
  cl::String caption = Face.Caption;
  // Caption space starts after the glyph, a margin on both sides of it and the spacing. With a
  // column of 26 in an item 180 wide, the text runs from 26 to 180, or from 0 to 154 when
  // mirrored.
  const int glyphColumn = Face.GlyphWidth + 2 * Margin + Spacing;
  const cl::TRect text = Mirrored({glyphColumn, 0, w, h}, w, rightToLeft);
  unsigned flags = win::DT_EXPANDTABS | win::DT_SINGLELINE | win::DT_VCENTER | win::DT_NOCLIP;
  // A leading backspace character asks for a right-aligned caption. It is cut off, and six blanks
  // hold the text away from the right edge.
  if (!caption.empty() && caption.front() == '\b') {
    caption = caption.substr(1) + "      ";
    flags |= win::DT_RIGHT;
  } else {
    flags |= AlignmentFlag(Alignment);
  }
  if (rightToLeft) flags |= win::DT_RIGHT;
  if (State & cl::odNoAccel) flags |= win::DT_HIDEPREFIX;
  // Hot tracking alone changes the text's look, while the skin section above changes only on
  // selection.
  const bool hotText = Face.Enabled && (State & (cl::odSelected | cl::odHotLight));
  DrawSkinText(&c, caption.c_str(), true, text, flags, section, hotText, m_manager);
  if (!Face.ShortCut.empty()) {
    // DT_CALCRECT draws nothing and widens the rectangle to the text. A shortcut 40 wide in an
    // item of 180 then stands from 132 to 172.
    cl::TRect measure{0, 0, 1, 0};
    win::DrawTextA(c.Handle(), Face.ShortCut.c_str(), static_cast<int>(Face.ShortCut.size()), &measure,
                   win::DT_CALCRECT | win::DT_SINGLELINE | win::DT_EXPANDTABS);
    // Mirrored, it stands at the item's far left.
    const cl::TRect at{rightToLeft ? 6 : w - (measure.right - measure.left) - 8, 0, w - 8, h};
    DrawSkinText(&c, Face.ShortCut.c_str(), true, at, win::DT_SINGLELINE | win::DT_VCENTER, section, hotText,
                 m_manager);
  }
  // Called before the fading below, so whatever the application draws on a disabled item fades
  // with the rest.
  if (Item && OnDrawItem) OnDrawItem(Item, &c, {0, 0, w, h}, State, smNormal);
  // A disabled item fades into the background under it.
  if (!Face.Enabled) {
    auto under = NewBitmap24(w, h);
    // A fresh copy of the background is needed because bmp already has the item painted over it.
    // The blend is made in this copy, which then takes the place of bmp.
    Blit(under->Canvas()->Handle(), 0, 0, w, h, *bg, R.left + ExtraW + BorderWidth, R.top + BorderWidth);
    BlendBitmapByFactor(under.get(), 0, 0, bmp.get(), {0, 0, w - 1, h - 1}, 0.4, KeyColour);
    bmp = std::move(under);
  }
  // Only the finished item reaches the screen, so none of the steps in between can flicker.
  Blit(Canvas.Handle(), R.left + ExtraW, R.top, w, h, *bmp, 0, 0);
}

// Draws one glyph at most: the item's own bitmap first, then its image from the menu's list, then
// a window command character. The loaded skin is used without a test here, so the caller must have
// made sure of it, as DrawItemFace does.
void TsSkinableMenus::DrawItemGlyph(cl::TMenuItem& Item, cl::TBitmap& Bmp, cl::TOwnerDrawState State) {
  const TsLoadedSkin* skin = LoadedSkinOf(m_manager);
  const int w = Bmp.Width(), h = Bmp.Height();
  cl::TMenu* menu = Item.GetParentMenu();
  const bool rightToLeft = IsRightToLeft(menu);
  // A picture of that size, as far from the item's side as from its top.
  auto glyphRect = [&](cl::TPoint size) {
    // A glyph of 16 in an item 22 high gets a top of 3, which serves as the side inset too: 3 to
    // 19, or 161 to 177 when mirrored in a width of 180.
    const int top = (h - size.y) / 2;
    return Mirrored({top, top, top + size.x, top + size.y}, w, rightToLeft);
  };
  auto pressedFrame = [&](const cl::TRect& r) {
    // Only checked items get the frame, one pixel larger than the picture on each side. It is
    // painted before the picture so as to lie under it.
    if (!(State & cl::odChecked)) return;
    const int s = skin->FindSectionIndex("SPEEDBUTTON_SMALL");
    if (s >= 0)
      PaintSkinItem(s, "SPEEDBUTTON_SMALL", EmptyCacheRef, true, 2, {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1},
                    {0, 0}, &Bmp, m_manager);
  };
  if (Item.HasBitmap() && !Item.Bitmap()->Empty()) {
    cl::TBitmap& picture = *Item.Bitmap();
    const cl::TPoint size = MenuGlyphSize(Item, false);
    const cl::TRect r = glyphRect(size);
    pressedFrame(r);
    // A 32-bit picture is copied through the masked routine from an area of the glyph size. Other
    // formats are drawn directly at the same corner.
    if (picture.PixelFormat() == cl::pf32bit)
      CopyMaskedImageRect(r, {0, 0, size.x, size.y}, &Bmp, &picture, EmptyCacheRef, false);
    else
      Bmp.Canvas()->Draw(r.left, r.top, &picture);
    return;
  }
  if (menu && menu->Images() && Item.ImageIndex() >= 0) {
    cl::TCustomImageList& images = *menu->Images();
    const cl::TRect r = glyphRect({images.Width(), images.Height()});
    pressedFrame(r);
    images.Draw(Bmp.Canvas(), r.left, r.top, Item.ImageIndex(), true);
    return;
  }
  // The window commands of a skinned form's own system menu.
  const char* glyph = menu && menu->Name() == "SysMenu" ? SystemCommandGlyph(Item.Tag()) : nullptr;
  if (!glyph) return;
  cl::TCanvas& c = *Bmp.Canvas();
  c.Font()->SetName("Webdings");
  c.Font()->SetSize(10);
  // The font may still carry bold or other styles, which are cleared for the symbol.
  c.Font()->SetStyle(0u);
  const int th = c.TextHeight(glyph), top = (h - th) / 2, left = rightToLeft ? w - top - 16 : 4;
  const cl::TRect r{left, top, left + th + 10, top + th};
  const bool hot = Item.Enabled() && (State & (cl::odSelected | cl::odHotLight));
  DrawSkinText(&c, glyph, true, r, win::DT_SINGLELINE | win::DT_NOPREFIX, skin->FindSectionIndex("MENUITEM"), hot,
               m_manager);
}

void TsSkinableMenus::DrawDividerItem(cl::TCanvas& Canvas, cl::TRect R, cl::TBitmap* Background, int ExtraW) {
  const int w = R.right - R.left, h = R.bottom - R.top;
  const TsLoadedSkin* skin = LoadedSkinOf(m_manager);
  // DIVIDERV is preferred and DIVIDER is the second choice. When neither gives a mask, a plain
  // line is drawn below.
  const TsMaskData* mask = skin ? skin->MaskAt(skin->FindMaskIndexExact("DIVIDERV", "BORDERSMASK")) : nullptr;
  if (!mask) mask = skin ? skin->MaskAt(skin->FindMaskIndexExact("DIVIDER", "BORDERSMASK")) : nullptr;
  if (!mask || !Background || w <= 0 || h <= 0) {
    // A grey upper half over a white lower half makes the line. At a height of 5, integer division
    // gives 2 grey rows and 3 white ones.
    const cl::TRect top{R.left, R.top, R.right, R.top + h / 2}, bottom{R.left, R.top + h / 2, R.right, R.bottom};
    Canvas.Brush()->SetColor(cl::clGray);
    Canvas.FillRect(top);
    Canvas.Brush()->SetColor(cl::clWhite);
    Canvas.FillRect(bottom);
    return;
  }
  auto bmp = NewBitmap24(w, h);
  Blit(bmp->Canvas()->Handle(), 0, 0, w, h, *Background, R.left + BorderWidth, R.top + BorderWidth);
  cl::TRect line{ExtraW + Margin + Spacing, 0, w - Margin, h};
  if (line.left < ExtraW + m_icoLineWidth + 2) line.left = ExtraW + m_icoLineWidth + 2;
  // Painted over the background copy, so the surroundings of the line keep the popup's look.
  PaintSkinRect(bmp.get(), line, true, EmptyCacheRef, *mask, 0, false);
  Blit(Canvas.Handle(), R.left, R.top, w, h, *bmp, 0, 0);
}

// Draws a caption inside the popup with the toolbar section and the caption font. Without a
// background or a skin section those layers are left out, and the text is still drawn.
void TsSkinableMenus::DrawCaptionItem(cl::TMenuItem& Item, cl::TCanvas& Canvas, cl::TRect R, cl::TBitmap* Background,
                                      int ExtraW) {
  const int w = R.right - R.left, h = R.bottom - R.top;
  if (w <= 0 || h <= 0) return;
  auto bmp = NewBitmap24(w, h);
  if (Background) Blit(bmp->Canvas()->Handle(), 0, 0, w, h, *Background, R.left + BorderWidth, R.top + BorderWidth);
  const TsLoadedSkin* skin = LoadedSkinOf(m_manager);
  // Minus one marks a missing skin or section and skips the painting below.
  const int section = skin ? skin->FindSectionIndex("TOOLBAR") : -1;
  if (section >= 0)
    PaintSkinItem(section, "TOOLBAR", MakeCacheRef(bmp.get(), 0, 0), true, 0, {ExtraW + 1, 1, w - 1, h - 1}, {0, 0},
                  bmp.get(), m_manager);
  cl::TCanvas& c = *bmp->Canvas();
  c.Font()->Assign(m_captionFont.get());
  // The text shown is the first word, with hyphens as the separators.
  const std::string word = ExtractWordAt(1, Item.Caption(), CharSet("-"));
  DrawSkinText(&c, word.c_str(), true, {ExtraW, 0, w, h},
               win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE | win::DT_HIDEPREFIX, section, false, m_manager);
  Blit(Canvas.Handle(), R.left, R.top, w, h, *bmp, 0, 0);
}

void TsSkinableMenus::MeasureMenuLineItem(cl::TMenuItem& Item, cl::TCanvas& Canvas, int& Width, int& Height) {
  // One pixel less than the system's menu bar height: 20 gives an item height of 19.
  Height = win::GetSystemMetrics(win::SM_CYMENU) - 1;
  // The font has to be in place before TextWidth measures with it.
  if (cl::Screen) Canvas.Font()->Assign(cl::Screen->MenuFont());
  cl::String caption = Item.Caption();
  // Accelerator marks take no room of their own when drawn, so "&File" is measured as "File".
  std::erase(caption, '&');
  Width = Canvas.TextWidth(caption);
  if (cl::TMenu* menu = Item.GetParentMenu(); menu && menu->Images() && Item.ImageIndex() >= 0)
    Width += menu->Images()->Width() + 6;
}

namespace {

// The provider whose menu line a bar item lies on: the MDI form's for its own items and those of the
// child merged into its bar, else the one its menu's form answers with; nil when there is none or the
// asking fails.
const TsSkinProvider* MenuLineProvider(cl::TMenuItem& Item) {
  // A popup menu fails this cast, which leaves menu nil and ends in a nil provider.
  auto* menu = dynamic_cast<cl::TMainMenu*>(Item.GetParentMenu());
  if (const TsSkinProvider* mdi = MDISkinProvider(); mdi && menu && mdi->Form()) {
    const cl::TMainMenu* bar = mdi->Form()->Menu();
    if (bar && (bar == menu || bar->Merged() == menu)) return mdi;
  }
  cl::TCustomForm* form = menu ? menu->Form() : nullptr;
  if (!form) return nullptr;
  try {
    // The answer is a number that holds a TObject pointer. It is turned back into that type first,
    // so that dynamic_cast can check what it really is; zero gives nil.
    return dynamic_cast<TsSkinProvider*>(reinterpret_cast<cl::TObject*>(AskControl(form, CmdGetProvider)));
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

// Draws a bar item over its part of the provider's menu line bitmap, composed off screen like a
// popup item. Without a provider, that bitmap or a loaded skin nothing is drawn.
void TsSkinableMenus::DrawMenuLineItem(cl::TMenuItem& Item, cl::TCanvas& Canvas, cl::TRect R,
                                       cl::TOwnerDrawState State) {
  const TsSkinProvider* provider = m_manager ? MenuLineProvider(Item) : nullptr;
  cl::TBitmap* line = provider ? provider->MenuLineBmp() : nullptr;
  const TsLoadedSkin* skin = LoadedSkinOf(m_manager);
  const int w = R.right - R.left, h = R.bottom - R.top;
  if (!skin || !line || w <= 0 || h <= 0) return;
  // Where the item lies on the menu line.
  const cl::TPoint at{R.left, R.top - provider->MenuLineTop()};
  auto bmp = NewBitmap24(w, h);
  Blit(bmp->Canvas()->Handle(), 0, 0, w, h, *line, at.x, at.y);
  // Hot tracking counts as hot for the section too, unlike in popups where only selection does.
  const bool hot = (State & (cl::odSelected | cl::odHotLight)) != 0;
  const int section = skin->FindSectionIndex("MENUITEM");
  if (section >= 0)
    PaintSkinItem(section, "MENUITEM", MakeCacheRef(line, 0, 0), true, hot ? 1 : 0, {0, 0, w, h}, at, bmp.get(),
                  m_manager);

  cl::TCanvas& c = *bmp->Canvas();
  cl::TMenu* menu = Item.GetParentMenu();
  cl::TBitmap* picture = Item.HasBitmap() && !Item.Bitmap()->Empty() ? Item.Bitmap() : nullptr;
  // The image list is asked only when the item has no bitmap, so one picture at most is drawn.
  cl::TCustomImageList* images = !picture && menu && Item.ImageIndex() >= 0 ? menu->Images() : nullptr;
  // Without a picture the size is zero, and the text then starts at the margin.
  const cl::TPoint size = picture  ? cl::TPoint{picture->Width(), picture->Height()}
                          : images ? cl::TPoint{images->Width(), images->Height()}
                                   : cl::TPoint{0, 0};
  // The glyph 3 pixels in from the item's leading side, and the text beside it.
  const bool rightToLeft = IsRightToLeft(menu);
  const int glyphTop = (h - size.y) / 2;
  const cl::TRect glyph = Mirrored({3, glyphTop, 3 + size.x, glyphTop + size.y}, w, rightToLeft);
  if (picture) c.Draw(glyph.left, glyph.top, picture);
  if (images) images->Draw(&c, glyph.left, glyph.top, Item.ImageIndex(), true);
  SetMenuFont(c, menu, (State & cl::odDefault) != 0);
  unsigned flags = win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE | win::DT_EXPANDTABS | win::DT_NOCLIP |
                   AlignmentFlag(Alignment);
  if (State & cl::odNoAccel) flags |= win::DT_HIDEPREFIX;
  // With a 16 pixel glyph the leading edge of the text moves in by 16, while the margin at the far
  // side stays.
  const cl::TRect text = Mirrored({Margin + size.x, 0, w - Margin, h}, w, rightToLeft);
  DrawSkinText(&c, Item.Caption().c_str(), true, text, flags, skin->FindSectionIndex(provider->MenuLineSection()), hot,
               m_manager);
  // The handler is given the glyph's rectangle here, where DrawItemFace passes the whole item.
  if (OnDrawItem) OnDrawItem(&Item, &c, glyph, State, smTopLine);
  // A disabled item fades into the menu line under it.
  if (!Item.Enabled()) {
    auto under = NewBitmap24(w, h);
    Blit(under->Canvas()->Handle(), 0, 0, w, h, *line, at.x, at.y);
    // 102 is 0.4 of 255, the factor that disabled popup items are blended with. The result stays
    // in bmp, which is copied out next.
    AlphaBlendRect(bmp.get(), under.get(), 102, {0, 0, w, h}, {0, 0});
  }
  Blit(Canvas.Handle(), R.left, R.top, w, h, *bmp, 0, 0);
}

}  // namespace skin
