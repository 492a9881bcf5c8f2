#pragma once
// TacDialogWnd: skins a whole window the class library does not own (a foreign "#32770" dialog or a
// foreign "TMessageForm") for the skin hook. It draws the non-client area itself: the "DIALOG" frame
// and background, the "FORMTITLE" caption strip with the window's small icon and text, the title
// buttons from the GLOBALINFO glyphs, and a region that cuts the transparent corners away. Everything
// is painted into the cache bitmap of its skin state, the size of the whole window, and copied out.
// As the window loses WS_SYSMENU, the adapter opens its own system menu (TacSystemMenu) from the icon,
// a right click on the caption and Alt+Space.
//
// Made with CreateAdapter<TacDialogWnd>(Params); the hook calls ReadWindowStyles once the children
// are adapted.
//
// The class is split over files by concern: creation, styles and glyph masks (acDialogWnd.cpp), the
// frame's measures and button availability (DialogFrameGeometry.cpp), the whole-window image in the
// cache (DialogFrameCache.cpp), copying it to the screen (DialogFramePainting.cpp), the window region
// (DialogFrameRegion.cpp), the title buttons' states (DialogFrameButtons.cpp), hit test and mouse
// (DialogFrameMouse.cpp), the window procedure (DialogFrameWindowProc.cpp) and the skin commands
// (DialogFrameSkinCommands.cpp).
#include <memory>

#include "classlib/Component.h"
#include "classlib/graphics/GdiHandle.h"
#include "skin/adapters/acScrollWnd.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/GlowHandle.h"

namespace cl {
class TBitmap;
class TFont;
}  // namespace cl

namespace skin {

class TacProvider;
class TacSystemMenu;
struct TsLoadedSkin;

// One title button: State 0 normal, 1 hot, 2 pressed; MaskIndex -1 when the skin has no glyph.
struct DialogTitleButton {
  int State = 0;
  int MaskIndex = -1;
  cl::TRect Rect{};
  bool BigIcon = false;
  // The glow around the hot button, empty without one.
  TGlowHandle Glow;
};

// 0 modal frame (DS_MODALFRAME without WS_THICKFRAME), 1 styles not read yet, 2 a pop-up without a
// full caption, 3 any other window.
enum TacBorderKind : int { bkModalFrame = 0, bkUnread = 1, bkPopup = 2, bkSizeable = 3 };

class TacDialogWnd : public TacScrollWnd {
  CL_CLASS(TacDialogWnd, TacScrollWnd)
 public:
  TacDialogWnd();
  ~TacDialogWnd() override;
  void Create(const TacCreateParams& Params) override;
  void Destroy() override;
  void AdapterWndProc(cl::TMessage& Message) override;

  void ReadWindowStyles();
  void LoadTitleButtonMasks();

  int FrameWidth() const;
  int FrameHeight() const;
  int CaptionHeight() const;
  int ClientLeft() const;
  int ClientTop() const;
  int TopStripHeight() const;
  int ButtonWidth(const DialogTitleButton& Button) const;
  int ButtonHeight(int MaskIndex) const;
  int ButtonsWidth() const;
  bool CloseEnabled() const;
  bool MaximizeEnabled() const;
  bool RestoreEnabled() const;
  bool MinimizeEnabled() const;

  TacBorderKind BorderKind() const { return m_borderKind; }
  win::DWORD WndStyle() const { return m_wndStyle; }
  // All of Bits in the style as last read.
  bool HasStyle(win::DWORD Bits) const { return (m_wndStyle & Bits) == Bits; }
  bool IsActive() const { return m_isActive; }
  int HotButton() const { return m_hotButton; }
  const DialogTitleButton& CloseButton() const { return m_closeButton; }
  const DialogTitleButton& MinButton() const { return m_minButton; }
  const DialogTitleButton& MaxButton() const { return m_maxButton; }
  const DialogTitleButton& HelpButton() const { return m_helpButton; }
  TacSystemMenu* SystemMenu() const { return m_systemMenu.get(); }

  TacProvider* Provider = nullptr;

  // True while any dialog adapter takes a message: what it owns must not be freed meanwhile.
  static bool Busy();

 private:
  const TsLoadedSkin* LoadedSkin() const;
  // The thickness of the skinned bar of that kind while it shows, else 0.
  int ShownBarThickness(int Kind) const;
  void RefreshGeometry();
  void PrepareNonClientCache();
  void PaintCaption(cl::TBitmap& Cache);
  void PaintTitleButtons(cl::TBitmap& Cache);
  void DrawTitleButton(cl::TBitmap& Cache, DialogTitleButton& Button, int Mask, bool Enabled, int& X);
  void PaintCaptionText(cl::TBitmap& Cache);
  void PaintNonClient();
  void PaintBackground(cl::TMessage& Message);
  void ApplyRegion();
  // Puts back what the skin took from a window that stays: WS_SYSMENU and the region it had.
  void GiveBackWindow();
  // The frame's own answer for a point in window coordinates: a title-bar code, HTCAPTION for the rest
  // of the button band, HTTRANSPARENT in a zoomed dialog's rim; 0 leaves the point to the dialog.
  win::LRESULT FrameHitAt(win::POINT P) const;
  // The frame's answer at the point of a client mouse message.
  int FrameHitAtClientPoint(win::LPARAM Point);
  void OnHitTest(cl::TMessage& Message);
  void OnSkinCommand(cl::TMessage& Message);
  void OnButtonDown(cl::TMessage& Message);
  void OnButtonUp(cl::TMessage& Message, int HitCode);
  void OnDoubleClick(cl::TMessage& Message);
  void OnDrawItem(cl::TMessage& Message);
  void OnActivate(cl::TMessage& Message);
  void OnColorDialog(cl::TMessage& Message);
  void RepaintWhenVisible(cl::TMessage& Message);
  void SendSysCommand(win::WPARAM Command);
  void OnSysCommand(cl::TMessage& Message);
  // The system menu below the caption icon.
  void DropSystemMenuBelowIcon();
  DialogTitleButton* ButtonOfCode(int Code);
  int RestoreGlyph() const;
  void SetHotButton(int Code);
  void PressButton(int Code);
  void RepaintTitleButton(int Code);
  void DropBrush();

  // A title button was pressed and not yet released or left; shared by all dialogs, as the mouse is.
  static inline bool DialogButtonDown = false;
  static inline int BusyDepth = 0;

  TAOR m_regionRuns;
  // The size the region was made for while the skin's region is on the window.
  cl::TPoint m_regionSize{};
  bool m_regionSet = false;
  // The dialog's region from before the skin's; empty when it had none.
  cl::TGdiHandle<win::HRGN> m_ownRegion;
  // WS_SYSMENU was taken off the window, as the adapter draws the system menu's buttons itself.
  bool m_haveSysMenu = false;
  int m_hotButton = 0;
  bool m_isActive = true;
  bool m_childrenAdapted = false;
  DialogTitleButton m_minButton, m_maxButton, m_closeButton, m_helpButton;
  win::HICON m_iconHandle = nullptr;
  std::unique_ptr<cl::TFont> m_captionFont;
  win::DWORD m_wndStyle = 0;
  win::DWORD m_wndExStyle = 0;
  bool m_regionChanged = true;
  cl::TRect m_dlgRect{};
  int m_dlgWidth = 0;
  int m_dlgHeight = 0;
  TacBorderKind m_borderKind = bkUnread;
  std::unique_ptr<cl::TBitmap> m_buttonStrip;
  cl::TOwned<TacSystemMenu> m_systemMenu;
  // The background brush handed out for WM_CTLCOLORDLG: one per dialog, made again after a skin change.
  win::HBRUSH m_brush = nullptr;
};

}  // namespace skin
