#pragma once
// The menu skinner every skin manager owns once menus are skinned. It makes the class library's
// menus owner-drawn and draws their items from the skin: popup items with "MENUITEM" over a cached
// background of the whole popup window ("MAINMENU" with its border mask, the icon line behind the
// glyph column and the optional extra line), bar items with "MENUITEM" over the form's menu line.
// It installs its handlers only where the application left OnMeasureItem and OnAdvancedDrawItem empty.
#include <memory>
#include <string>
#include <vector>

#include "classlib/Persistent.h"
#include "classlib/Types.h"
#include "classlib/menus/MenuItem.h"
#include "classlib/stdctrls/Label.h"
#include "skin/data/MenuSkinner.h"
#include "skin/data/sMaskData.h"
#include "skin/forms/MenuHooks.h"

namespace cl {
class TBitmap;
class TCanvas;
class TFont;
class TMainMenu;
class TPopupMenu;
}  // namespace cl

namespace skin {

class TsSkinManager;

// The kind of item an OnDrawItem handler is called for.
enum TsMenuItemType { smCaption, smDivider, smNormal, smTopLine };
// Called after the skin drew an item, to paint over it: ACanvas and ARect are where the item was drawn.
using TsMenuManagerDrawItemEvent = cl::TEvent<void(cl::TObject* Sender, cl::TCanvas* ACanvas, cl::TRect ARect,
                                                   cl::TOwnerDrawState State, TsMenuItemType ItemType)>;

class TsSkinableMenus : public cl::TPersistent, public TsMenuSkinner {
  CL_CLASS(TsSkinableMenus, cl::TPersistent)
 public:
  explicit TsSkinableMenus(TsSkinManager* Manager);
  ~TsSkinableMenus() override;

  // Inner margin of an item, gap between the glyph column and the text, and the popup window's
  // frame the items are placed inside.
  int Margin = 2;
  int Spacing = 6;
  int BorderWidth = 3;
  cl::TAlignment Alignment = cl::taLeftJustify;
  // Kept for the application; the drawing does not use it.
  int BevelWidth = 0;
  // The font of caption items ("-Word-"); a font set is copied, not shared.
  cl::TFont* CaptionFont() const { return m_captionFont.get(); }
  void SetCaptionFont(const cl::TFont* Value);
  // Called after a popup item (smNormal, with the item bitmap's canvas and its whole rectangle) or a
  // bar item (smTopLine, with the rectangle of its glyph) has been drawn from the skin.
  TsMenuManagerDrawItemEvent OnDrawItem;

  // The width of the MAINMENU border (3 when the mask gives none, 0 without the mask), looked up
  // when not known; -1 makes it unknown.
  int SkinBorderWidth();
  void SetSkinBorderWidth(int Value) { m_skinBorderWidth = Value; }

  bool MenusActive() const { return m_menusActive; }
  // Hooks or unhooks every menu of the application on a change, popups only with SkinnedPopups.
  void SetMenusActive(bool Value);

  void SkinAnnounced() override;
  void SkinRemoved() override;
  void UpdateMenuSkinning(bool SkinApplied) override;
  void PreparePopup(cl::TMenuItem* Item, win::HWND Wnd) override;
  cl::TBitmap* PopupBackgroundOf(win::HWND Wnd) override;
  void ClearMenuCache() override;

  void HookMainMenu(cl::TMainMenu& Menu, bool Skinned);
  void HookPopupMenu(cl::TPopupMenu& Menu, bool Skinned);
  // Every item below Item, at any depth; top-level items of a main menu are left to HookMainMenu.
  void HookMenuItems(cl::TMenuItem& Item, bool Skinned);
  // One item of a main menu, such as one added after the menu was hooked: a bar item gets the menu
  // line's handlers, any other the popup handlers (with skinned popups), each only where empty.
  // Unskinned, only this skinner's popup handlers go.
  void HookMainMenuItem(cl::TMenuItem& Item, bool Skinned);
  // One component of a form or of the application: a main menu (its bar as MenuLine says, its
  // popups as Popups says), a popup menu, or an item outside main menus with the items below it.
  // False for a component that is none of these.
  bool HookMenuComponent(cl::TComponent& C, bool MenuLine, bool Popups);
  // A skinner's own handlers, told apart from the application's.
  bool IsOwnMeasure(const cl::TMenuMeasureItemEvent& Event) const;
  bool IsOwnDraw(const cl::TAdvancedMenuDrawItemEvent& Event) const;

  void MeasureMenuItem(cl::TMenuItem& Item, cl::TCanvas& Canvas, int& Width, int& Height);
  void DrawMenuItem(cl::TMenuItem& Item, cl::TCanvas& Canvas, cl::TRect R, cl::TOwnerDrawState State);
  void MeasureMenuLineItem(cl::TMenuItem& Item, cl::TCanvas& Canvas, int& Width, int& Height);
  void DrawMenuLineItem(cl::TMenuItem& Item, cl::TCanvas& Canvas, cl::TRect R, cl::TOwnerDrawState State);

  int MenuItemHeight(cl::TCanvas& Canvas, cl::TMenuItem& Item) const;
  // The picture size of an item: its bitmap, else (unless BitmapOnly) its list's.
  static cl::TPoint MenuGlyphSize(cl::TMenuItem& Item, bool BitmapOnly);
  // The picture size of the items listed under Owner: its submenu images', else its menu's, else 16 x 16.
  static cl::TPoint ListGlyphSize(cl::TMenuItem& Owner);

  // Entries that another hand (the platform's list of MDI windows) put into the popup of Owner, a
  // skinned item list, drawn as its items are: Position is the entry's place in the popup Menu.
  void MeasureForeignEntry(cl::TMenuItem& Owner, win::HMENU Menu, int Position, cl::TCanvas& Canvas, int& Width,
                           int& Height);
  void DrawForeignEntry(cl::TMenuItem& Owner, win::HMENU Menu, int Position, cl::TCanvas& Canvas, cl::TRect R,
                        cl::TOwnerDrawState State);
  static bool IsCaptionItem(const cl::TMenuItem& Item);
  static bool IsTopLevelMainMenuItem(const cl::TMenuItem& Item);
  // Items of Menu are mirrored: its BiDiMode is right to left and the system's language is too.
  static bool IsRightToLeft(const cl::TMenu* Menu);

  // The background of one popup window, keyed by the first item of its item list.
  struct PopupBackgroundRec {
    cl::TMenuItem* FirstItem = nullptr;
    std::unique_ptr<cl::TBitmap> Background;
    win::HWND Wnd = nullptr;
    bool HasExtraLine = false;
    // The transparent corners of the border mask at this background's size, cut from the region.
    TAOR RegionRuns;
  };
  // The cached background of Item's popup, else of the window Wnd; with a Width it is built when
  // missing. Nil when there is none.
  PopupBackgroundRec* FindPopupBackground(cl::TMenuItem* Item, int Width, win::HWND Wnd, int Height);
  // Subclasses the popup window (its frame and background come from the items' painting) and cuts
  // its region to the border mask.
  void PreparePopupWindow(win::HWND Wnd, const PopupBackgroundRec& Rec);
  // Every popup window prepared so far gets its own procedure back and loses its region.
  static void ReleasePopupWindows();
  // The extra line's width on a popup with that background.
  int ExtraLineWidthOf(const PopupBackgroundRec* Rec) const;
  // The size of a popup's item area from its items, for a popup whose window is unknown.
  int PopupContentWidth(cl::TCanvas& Canvas, cl::TMenuItem& Item);
  int PopupContentHeight(cl::TCanvas& Canvas, cl::TMenuItem& Item) const;
  int IcoLineWidth() const { return m_icoLineWidth; }

 private:
  TsSkinManager& Manager() const { return *m_manager; }
  void BuildPopupBackground(cl::TMenuItem* FirstItem, int Width, win::HWND Wnd, int Height);
  // Asks the manager's event for the extra line of the popup whose first item is FirstItem.
  bool AskExtraLineData(cl::TMenuItem* FirstItem);
  void PaintExtraLine(cl::TBitmap& Background, int Height);
  // What a normal popup item shows besides its own picture.
  struct TItemFace {
    cl::String Caption;
    cl::String ShortCut;
    bool Enabled = true;
    bool Radio = false;
    bool HasPicture = false;
    int GlyphWidth = 16;
    cl::TMenu* Menu = nullptr;
  };
  // A normal item's face over the popup background; Item (nil for a foreign entry) adds its picture.
  void DrawItemFace(cl::TMenuItem* Item, const TItemFace& Face, cl::TCanvas& Canvas, cl::TRect R,
                    cl::TOwnerDrawState State, cl::TBitmap& Background, int ExtraW);
  int ItemHeight(cl::TCanvas& Canvas, bool Divider, int GlyphHeight) const;
  // Whether the popup whose first item is FirstItem shows the extra line, asked when not yet built.
  bool ShowsExtraLine(cl::TMenuItem* FirstItem);
  int MeasuredWidth(cl::TCanvas& Canvas, const cl::String& Text, int GlyphWidth, cl::TMenuItem* FirstItem,
                    bool InFirstColumn);
  void SetMenuFont(cl::TCanvas& Canvas, cl::TMenu* Menu, bool Bold) const;
  cl::String MeasuredText(cl::TMenuItem& Item) const;
  // Copies the popup's frame strips beside the item from the background onto the window.
  void PaintPopupFrame(win::HWND Wnd, cl::TBitmap& Background, bool First, bool Last, cl::TRect R, int ExtraW);
  // The popup window of the item canvas and its cached background, built on first use with the
  // popup's first item as its key.
  PopupBackgroundRec* PopupOfCanvas(cl::TCanvas& Canvas, cl::TMenuItem& AnItem, win::HWND& Wnd);
  void DrawDividerItem(cl::TCanvas& Canvas, cl::TRect R, cl::TBitmap* Background, int ExtraW);
  void DrawCaptionItem(cl::TMenuItem& Item, cl::TCanvas& Canvas, cl::TRect R, cl::TBitmap* Background, int ExtraW);
  void DrawItemGlyph(cl::TMenuItem& Item, cl::TBitmap& Bmp, cl::TOwnerDrawState State);

  TsSkinManager* m_manager;
  std::unique_ptr<cl::TFont> m_captionFont;
  int m_skinBorderWidth = -1;
  bool m_menusActive = false;
  bool m_popupsActive = false;
  std::vector<PopupBackgroundRec> m_popupBackgrounds;
  int m_icoLineWidth = 0;
  bool m_inPrepare = false;
  bool m_askingExtraLine = false;
  std::string m_extraLineSection;
  std::string m_extraLineCaption;
  std::unique_ptr<cl::TBitmap> m_extraLineGlyph;
  // Last, so that the handlers are given back before anything else of the skinner goes.
  TMenuHooks m_hooks;
};

// The skinner of Manager, hung on it the first time it is asked for.
TsSkinableMenus& SkinableMenusOf(TsSkinManager& Manager);
// Asks the application window to prepare the popup window of Item once it can be found, unless such
// a request is waiting already.
void PostPreparePopup(const cl::TMenuItem& Item);

}  // namespace skin
