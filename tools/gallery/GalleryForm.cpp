/*
 * Builds a form of sample controls for looking at a skin. The base constructor is handed a
 * description that sets up the form, the skin manager and the skin provider; the constructor's
 * body then makes the images, the bars and a page control with two pages in plain code. The images
 * must exist before the tool bar, and the page control before its pages. Positions are fixed
 * pixels in the parent, and windows are made for the hidden page's controls as well.
 */
#include "tools/gallery/GalleryForm.h"

#include <cstdint>
#include <utility>

#include "classlib/comctrls/ListView.h"
#include "classlib/comctrls/PageControl.h"
#include "classlib/comctrls/StatusBar.h"
#include "classlib/comctrls/TabControl.h"
#include "classlib/comctrls/ToolBar.h"
#include "classlib/comctrls/TreeView.h"
#include "classlib/extctrls/Image.h"
#include "classlib/extctrls/Panel.h"
#include "classlib/forms/FormDescription.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Colors.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/graphics/Picture.h"
#include "classlib/grids/StringGrid.h"
#include "classlib/menus/MenuItem.h"
#include "classlib/menus/PopupMenu.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/Button.h"
#include "classlib/stdctrls/CheckBox.h"
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/GroupBox.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinProvider.h"
#include "tools/gallery/GalleryClasses.h"

namespace gallery {

namespace {

using namespace cl;

// One class a line after a line with one blank, as a form stores the lists.
void ListClasses(skin::TsSkinManager& m) {
  using L = skin::ThirdPartyList;
  // The skin finds a control by its class name, so these must match the names the classes are
  // declared with. TLookupCombo, TRecordGrid and TOutlineTree have entries of their own, apart
  // from the combo box, grid and tree they derive from.
  const std::pair<L::TKind, const char*> lists[] = {
      {L::ThirdEdits, "TEdit"},
      {L::ThirdButtons, "TButton"},
      {L::ThirdBitBtns, "TBitBtn"},
      {L::ThirdCheckBoxes, "TCheckBox"},
      {L::ThirdComboBoxes, "TComboBox"},
      {L::ThirdGrids, "TStringGrid"},
      {L::ThirdGroupBoxes, "TGroupBox"},
      {L::ThirdListViews, "TListView"},
      {L::ThirdPanels, "TPanel"},
      {L::ThirdTreeViews, "TTreeView"},
      {L::ThirdWWEdits, "TLookupCombo"},
      {L::ThirdGridEh, "TRecordGrid"},
      {L::ThirdVirtualTrees, "TOutlineTree"},
      {L::ThirdPageControl, "TPageControl"},
      {L::ThirdTabControl, "TTabControl"},
      {L::ThirdToolBar, "TToolBar"},
      {L::ThirdStatusBar, "TStatusBar"},
  };
  for (const auto& [kind, names] : lists) m.ThirdParty().Texts[kind] = std::string(" \n") + names;
}

// Makes a control for owner and puts it into parent. The rectangle holds edges in the parent's
// coordinates, turned into a size: {8, 8, 128, 30} gives 120 x 22. An empty caption is not set, so
// the control keeps the one it starts with.
template <class T>
T* Place(TComponent* owner, TWinControl* parent, TRect r, const String& caption = {}) {
  T* control = NewComponent<T>(owner);
  if (!caption.empty()) control->SetCaption(caption);
  control->SetParent(parent);
  control->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
  return control;
}

// A 16 x 16 tool image: a light square on a coloured one, the corners see-through.
std::unique_ptr<TBitmap> ToolImage(TColor square, TColor disc) {
  auto bmp = std::make_unique<TBitmap>();
  bmp->SetSize(16, 16);
  TCanvas& c = *bmp->Canvas();
  // The same fuchsia is passed as the mask colour when the tool images join the list. It is left
  // in a border 2 pixels wide; the square covers 2 to 13 and the inner shape, a plain rectangle
  // too, 5 to 10.
  c.Brush()->SetColor(clFuchsia);
  c.FillRect({0, 0, 16, 16});
  c.Brush()->SetColor(square);
  c.FillRect({2, 2, 14, 14});
  c.Brush()->SetColor(disc);
  c.FillRect({5, 5, 11, 11});
  return bmp;
}

// The picture under the transparent panel: bands of colour, so that what shows through is plain.
void DrawPicture(TPicture& picture, int w, int h) {
  TBitmap& bmp = *picture.Bitmap();
  bmp.SetSize(w, h);
  for (int x = 0; x < w; x += 8) {
    // As x stays below w, the shade stays below 240 and fits a byte. With w = 124 it goes from 60
    // at x = 0 to 60 + 21600 / 124 = 234 at x = 120, while blue falls from 195 to 21; that last
    // band passes the right edge by 4 pixels.
    const auto shade = static_cast<std::uint8_t>(60 + (x * 180) / w);
    bmp.Canvas()->Brush()->SetColor(win::RGB(shade, 90, static_cast<std::uint8_t>(255 - shade)));
    bmp.Canvas()->FillRect({x, 0, x + 8, h});
  }
}

const TFormDescription& Description() {
  using F = TGalleryForm;
  // A function static, because the form is given its address: it is built once and outlives the
  // constructor call that uses it.
  static const TFormDescription description = TFormDescription()
                                                  .Form<F>([](F& f) {
                                                    f.SetBorderStyle(bsSizeable);
                                                    f.SetCaption("Control gallery");
                                                    f.SetBounds(60, 60, 560, 470);
                                                    f.SetAutoScroll(true);
                                                  })
                                                  .Add(&F::Manager, "sSkinManager1", "",
                                                       [](skin::TsSkinManager& m) {
                                                         // The skin's data and the class lists go in before
                                                         // the name is set, so both are there when the
                                                         // manager looks the skin up.
                                                         skin::AddPulsarSkin(m.InternalSkins());
                                                         // The program's skin folder holds the others.
                                                         m.SetSkinDirectory("c:\\Skins");
                                                         ListClasses(m);
                                                         m.SetSkinName(skin::PulsarSkinName);
                                                       })
                                                  .Add(&F::Provider, "sSkinProvider1", "", [](skin::TsSkinProvider& p) {
                                                    p.SkinData()->SetSkinSection("FORM");
                                                  });
  return description;
}

}  // namespace

TGalleryForm::TGalleryForm(TComponent* owner) : TForm(owner, &Description()) {
  m_images = NewComponent<TImageList>(this);
  // The order fixes the image numbers 0 to 3 that the tool buttons use.
  const std::pair<TColor, TColor> looks[] = {{win::RGB(40, 110, 200), win::RGB(250, 250, 250)},
                                             {win::RGB(40, 160, 70), win::RGB(250, 220, 60)},
                                             {win::RGB(190, 60, 50), win::RGB(250, 250, 250)},
                                             {win::RGB(120, 80, 170), win::RGB(240, 200, 250)}};
  for (const auto& [square, disc] : looks) m_images->AddMasked(ToolImage(square, disc).get(), clFuchsia);
  BuildToolBar();
  BuildStatusBar();
  // Fits between the bars: the tool bar ends at 2 + 44 = 46 and the status bar starts at 452.
  Pages = Place<TPageControl>(this, this, {4, 48, 532, 448});
  BuildControlsPage();
  BuildListsPage();
  Pages->SetActivePageIndex(0);
  // The controls of the pages not shown get their windows too, so that the first walk hooks them all.
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* control = dynamic_cast<TWinControl*>(Components(i))) control->HandleNeeded();
}

TGalleryForm::~TGalleryForm() = default;

void TGalleryForm::ShowSkin(const std::string& Name) { Manager->SetSkinName(Name); }

void TGalleryForm::BuildToolBar() {
  // Everything on the form scrolls with it, the bars included.
  ToolBar = NewComponent<TToolBar>(this);
  // Without alNone the bar would dock to the form's edge and lose the bounds set below.
  ToolBar->SetAlign(alNone);
  ToolBar->SetParent(this);
  ToolBar->SetShowCaptions(true);
  ToolBar->SetImages(m_images);
  ToolBar->SetButtonWidth(60);
  ToolBar->SetButtonHeight(40);
  ToolBar->SetBounds(4, 2, 528, 44);
  // Caption, image and style are set before the button joins the bar, so it joins complete. Image
  // -1 stands for none, as the separator uses it.
  auto button = [&](const String& caption, int image, TToolButtonStyle style) {
    auto* b = NewComponent<TToolButton>(this);
    b->SetCaption(caption);
    b->SetImageIndex(image);
    b->SetStyle(style);
    b->SetToolBar(ToolBar);
    return b;
  };
  button("Open", 0, tbsButton);
  button("Save all", 1, tbsButton);
  button("", -1, tbsSeparator);
  button("Wrap", 2, tbsCheck)->SetDown(true);
  auto* menu = NewComponent<TPopupMenu>(this);
  auto* item = NewComponent<TMenuItem>(this);
  item->SetCaption("As text");
  menu->Items()->Add(item);
  button("Export", 3, tbsDropDown)->SetDropdownMenu(menu);
  button("Print", 0, tbsButton)->SetEnabled(false);
}

void TGalleryForm::BuildStatusBar() {
  StatusBar = NewComponent<TStatusBar>(this);
  StatusBar->SetAlign(alNone);
  StatusBar->SetParent(this);
  // The bar ends at 452 + 22 = 474, below the client area of a form 470 high, so automatic
  // scrolling has something to reach.
  StatusBar->SetBounds(4, 452, 528, 22);
  const std::pair<const char*, int> panels[] = {{"Ready", 140}, {"12 controls", 120}, {"Skinned", 200}};
  for (const auto& [text, width] : panels) {
    TStatusPanel* panel = StatusBar->AddPanel();
    panel->SetText(text);
    panel->SetWidth(width);
  }
}

void TGalleryForm::BuildControlsPage() {
  auto* page = NewComponent<TTabSheet>(this);
  page->SetCaption("Controls");
  page->SetPageControl(Pages);

  Place<TEdit>(this, page, {8, 8, 128, 30})->SetText("An edit");
  Place<TButton>(this, page, {136, 7, 216, 32}, "Button");
  Place<TBitBtn>(this, page, {224, 7, 314, 32}, "Glyph")->SetGlyph(ToolImage(win::RGB(40, 160, 70), clWhite).get());
  Place<TCheckBox>(this, page, {322, 9, 422, 29}, "Check box")->SetChecked(true);

  auto* combo = Place<TComboBox>(this, page, {8, 42, 128, 64});
  combo->Items()->Add("Combo box");
  combo->SetItemIndex(0);
  auto* lookup = Place<TLookupCombo>(this, page, {136, 42, 256, 64});
  lookup->Items()->Add("Lookup");
  lookup->SetItemIndex(0);

  auto* tabs = Place<TTabControl>(this, page, {264, 40, 516, 136});
  // Nine tabs do not fit side by side in 252 pixels, so they wrap into rows; index 4 below picks
  // the one named Tray.
  tabs->SetMultiLine(true);
  for (const char* text : {"General", "Feeds", "Skin", "Status", "Tray", "Rotation", "Network", "Fonts", "About"})
    tabs->AddTab(text);
  tabs->SetTabIndex(4);

  auto* group = Place<TGroupBox>(this, page, {8, 72, 256, 136}, "Group box");
  // The group is the parent, so {10, 22} counts from its corner: on the page the edit starts at
  // {18, 94}.
  Place<TEdit>(this, group, {10, 22, 120, 44})->SetText("Inside");

  const struct {
    TPanelBevel outer, inner;
    const char* caption;
    TRect r;
  } panels[] = {
      {bvRaised, bvNone, "Raised", {8, 144, 128, 184}},
      {bvLowered, bvNone, "Lowered", {136, 144, 256, 184}},
      {bvRaised, bvLowered, "Framed", {264, 144, 384, 184}},
  };
  for (const auto& p : panels) {
    auto* panel = Place<TPanel>(this, page, p.r, p.caption);
    panel->SetBevelOuter(p.outer);
    panel->SetBevelInner(p.inner);
  }

  auto* picture = Place<TImage>(this, page, {392, 144, 516, 210});
  // 124 x 66 is the image's own size, 516 - 392 by 210 - 144, so the bands fill it without
  // stretching.
  DrawPicture(*picture->Picture(), 124, 66);
  // Lies wholly over the picture, 12 pixels in from its left and right edges; its parent is the
  // page, not the image.
  auto* clear = Place<TPanel>(this, page, {404, 154, 504, 198}, "Over a picture");
  clear->SetBevelOuter(bvNone);

  auto* list = Place<TListView>(this, page, {8, 218, 176, 330});
  list->SetViewStyle(vsReport);
  list->AddColumn()->SetCaption("Feed");
  list->Columns(0)->SetWidth(140);
  for (const char* text : {"Morning news", "Weather", "Markets", "Sport", "Science", "Travel"})
    list->Items()->Add()->SetCaption(text);
  auto* tree = Place<TTreeView>(this, page, {184, 218, 344, 330});
  TTreeNode* root = tree->Items()->Add(nullptr, "Feeds");
  for (const char* text : {"News", "Weather", "Markets"}) tree->Items()->AddChild(root, text);
  // Expanding comes after the children are added, since a node without children has nothing to
  // open; false keeps it to this one level.
  root->Expand(false);
  auto* grid = Place<TStringGrid>(this, page, {352, 218, 516, 330});
  grid->SetColCount(3);
  grid->SetRowCount(6);
  grid->SetDefaultColWidth(50);
  grid->SetDefaultRowHeight(18);
  for (int c = 0; c < 3; ++c) grid->SetCells(c, 0, std::string(1, static_cast<char>('A' + c)));
}

void TGalleryForm::BuildListsPage() {
  auto* page = NewComponent<TTabSheet>(this);
  page->SetCaption("Other libraries");
  page->SetPageControl(Pages);
  // Set up through the ordinary grid's methods; what differs is the class name, by which the skin
  // picks another list entry.
  auto* grid = Place<TRecordGrid>(this, page, {8, 8, 256, 160});
  grid->SetColCount(4);
  grid->SetRowCount(8);
  grid->SetDefaultColWidth(56);
  grid->SetDefaultRowHeight(18);
  auto* outline = Place<TOutlineTree>(this, page, {264, 8, 516, 160});
  TTreeNode* root = outline->Items()->Add(nullptr, "Outline");
  outline->Items()->AddChild(root, "Item");
  root->Expand(false);
}

}  // namespace gallery
