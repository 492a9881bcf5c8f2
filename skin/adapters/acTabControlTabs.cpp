// The tabs of a skinned tab control: background from the tab section, image and caption, turned
// along the tab on the left and right sides.
#include <string>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Font.h"
#include "platform/commctrl/TabControl.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/Text.h"
#include "platform/imagelist/ImageList.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/WindowFont.h"
#include "skin/adapters/acTabControlWnd.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/CacheRef.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinItems.h"
#include "skin/paint/SkinText.h"
#include "skin/paint/sCommonData.h"

namespace skin {
namespace {

constexpr int kImageGap = 4;  // between a side tab's image and its caption

struct TabItem {
  std::string Text;
  int Image = -1;
};

TabItem ReadTabItem(win::HWND Wnd, int Index) {
  // The control is told how much room there is: a caption never runs past the buffer.
  char text[4096] = {};
  win::TCITEMA item;
  item.mask = win::TCIF_TEXT | win::TCIF_IMAGE | win::TCIF_STATE;
  item.pszText = text;
  item.cchTextMax = static_cast<int>(sizeof text);
  if (!win::SendMessageW(Wnd, win::TCM_GETITEMA, static_cast<win::WPARAM>(Index), reinterpret_cast<win::LPARAM>(&item)))
    return {};
  return {text, item.iImage};
}

// The canvas keeps its font: what is done to the font meanwhile is undone when the scope ends.
class CanvasFontKeeper {
 public:
  explicit CanvasFontKeeper(cl::TCanvas& Canvas) : m_canvas(Canvas) { m_saved.Assign(Canvas.Font()); }
  ~CanvasFontKeeper() { m_canvas.Font()->Assign(&m_saved); }
  CanvasFontKeeper(const CanvasFontKeeper&) = delete;
  CanvasFontKeeper& operator=(const CanvasFontKeeper&) = delete;

 private:
  cl::TCanvas& m_canvas;
  cl::TFont m_saved;
};

// The canvas font turned by Angle (tenths of a degree) and not bold, in the section's caption colour.
void TurnFont(cl::TCanvas& Canvas, int Angle, cl::TColor Colour) {
  cl::TFont& font = *Canvas.Font();
  win::LOGFONTA lf{};
  win::GetObjectA(font.Handle(), sizeof lf, &lf);
  lf.lfEscapement = lf.lfOrientation = Angle;
  lf.lfHeight = font.Height();
  lf.lfWeight = win::FW_NORMAL;
  lf.lfItalic = (font.Style() & cl::fsItalic) ? 1 : 0;
  lf.lfUnderline = (font.Style() & cl::fsUnderline) ? 1 : 0;
  lf.lfStrikeOut = (font.Style() & cl::fsStrikeOut) ? 1 : 0;
  lf.lfCharSet = font.Charset();
  lf.lfWidth = 0;
  lf.lfOutPrecision = lf.lfClipPrecision = lf.lfQuality = lf.lfPitchAndFamily = 0;
  font.SetHandle(win::CreateFontIndirectA(&lf));
  font.SetColor(Colour);
}

// A side tab's image and caption along the tab: upwards from the bottom on the left, downwards from
// the top on the right; the image comes first.
void DrawSideCaption(cl::TCanvas& Canvas, const TabItem& Item, const cl::TRect& R, bool Left, win::HIMAGELIST Images,
                     cl::TColor Colour) {
  const CanvasFontKeeper keptFont(Canvas);
  TurnFont(Canvas, Left ? -2700 : -900, Colour);
  const win::SIZE extent = Canvas.TextExtent(Item.Text);
  int iw = 0, ih = 0;
  const bool image = Item.Image >= 0 && win::ImageList_GetIconSize(Images, &iw, &ih);
  const int length = extent.cx + (image ? ih + kImageGap : 0);
  const int acrossCentre = (R.left + R.right) / 2;
  int start = Left ? (R.top + R.bottom + length) / 2 : (R.top + R.bottom - length) / 2;
  if (image) {
    const int y = Left ? start - ih : start;
    win::ImageList_Draw(Images, Item.Image, Canvas.Handle(), acrossCentre - iw / 2, y, win::ILD_TRANSPARENT);
    start += Left ? -(ih + kImageGap) : ih + kImageGap;
  }
  Canvas.Brush()->SetStyle(cl::bsClear);
  const int x = Left ? acrossCentre - extent.cy / 2 : acrossCentre + extent.cy / 2;
  Canvas.TextRect(R, x, start, Item.Text);
}

}  // namespace

void TacTabControlWnd::DrawTab(int Index, int State, cl::TPoint Pos, cl::TBitmap& Bmp) {
  TsSkinManager* manager = SkinData->SkinManager();
  if (!manager) return;
  cl::TCanvas& canvas = *Bmp.Canvas();
  const CanvasFontKeeper keptFont(canvas);
  TakeWindowFont(*canvas.Font(), Handle);
  const cl::TRect r = TabRect(Index, State == 2);
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return;
  const cl::TRect at{r.left + Pos.x, r.top + Pos.y, r.right + Pos.x, r.bottom + Pos.y};
  const TabItem item = ReadTabItem(Handle, Index);
  const TabSkin tab = CurrentTabSkin();
  if (tab.Index >= 0 && tab.Mask >= 0) {
    // The selected tab stands out of the strip: what lies behind it is the control's own picture.
    if (State == 2 && Index == Selection() && SkinData->CacheBitmap)
      win::BitBlt(canvas.Handle(), at.left, at.top, w, h, SkinData->CacheBitmap->Canvas()->Handle(), r.left, r.top,
                  win::SRCCOPY);
    const auto face = NewBitmap24(w, h);
    PaintSkinItem(tab.Index, tab.Name, MakeCacheRef(&Bmp, at.left, at.top), true, State, {0, 0, w, h}, {0, 0},
                  face.get(), manager);
    win::BitBlt(canvas.Handle(), at.left, at.top, w, h, face->Canvas()->Handle(), 0, 0, win::SRCCOPY);
  }
  const int textSection = tab.Index >= 0 ? tab.Index : SkinData->SkinIndex;
  const auto images = reinterpret_cast<win::HIMAGELIST>(win::SendMessageW(Handle, win::TCM_GETIMAGELIST, 0, 0));
  const TabSide side = Side();
  if (side == TabSide::Left || side == TabSide::Right) {
    cl::TColor colour = 0;
    if (manager->Skin().IsValidSkinIndex(textSection)) {
      const TsGeneralData& section = manager->Skin().gd[static_cast<std::size_t>(textSection)];
      colour = State != 0 ? section.HotFontColor[0] : section.FontColor[0];
    }
    DrawSideCaption(canvas, item, at, side == TabSide::Left, images, colour);
  } else {
    cl::TRect text = at;
    int iw = 0, ih = 0;
    if (item.Image >= 0 && win::ImageList_GetIconSize(images, &iw, &ih)) {
      const int x = at.left + (w - (canvas.TextWidth(item.Text) + iw + 8)) / 2;
      win::ImageList_Draw(images, item.Image, canvas.Handle(), x, at.top + (h - ih) / 2, win::ILD_TRANSPARENT);
      text.left += iw;
    }
    DrawSkinText(&canvas, item.Text.c_str(), win::IsWindowEnabled(Handle), text,
                 win::DT_SINGLELINE | win::DT_VCENTER | win::DT_CENTER, textSection, State != 0, manager);
  }
}

}  // namespace skin
