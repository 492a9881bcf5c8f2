/*
 * Builds the demo's frame and documents in two steps: a static description sets up each form's
 * style and skin components, then the constructor adds what the description leaves out, such as
 * the menus and a document's caption and place. The frame carries the one skin manager, through
 * which skins are changed or switched off, while each document brings only a provider. Menu items
 * carry group numbers that decide where an active document's Edit menu lands on the frame's menu
 * line.
 */
#include "tools/mdi-demo/MdiDemoForms.h"

#include <functional>

#include "classlib/forms/Application.h"
#include "classlib/forms/FormDescription.h"
#include "classlib/menus/MainMenu.h"
#include "classlib/menus/MenuItem.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinProvider.h"

namespace mdidemo {

namespace {

using namespace cl;

// The File group comes first, the Window menu last; a document's Edit menu falls between them.
constexpr int kFileGroup = 0;
constexpr int kEditGroup = 1;
constexpr int kWindowGroup = 9;

// Creates an item that owner owns and parent shows, two separate roles: here the form is the owner
// even of nested items. Without a click function OnClick stays unset, as for the items that only
// open a submenu.
TMenuItem* AddItem(TComponent* owner, TMenuItem* parent, const String& caption, int group = 0,
                   std::function<void()> click = {}) {
  auto* item = NewComponent<TMenuItem>(owner);
  item->SetCaption(caption);
  item->SetGroupIndex(group);
  if (click) item->OnClick = [click = std::move(click)](TObject*) { click(); };
  parent->Add(item);
  return item;
}

const TFormDescription& FrameDescription() {
  using F = TMdiFrameForm;
  // Built on the first call and kept for the whole run, because the form's constructor is handed
  // its address rather than a copy.
  static const TFormDescription description = TFormDescription()
                                                  .Form<F>([](F& f) {
                                                    f.SetCaption("MDI demo");
                                                    f.SetBounds(40, 40, 640, 480);
                                                    f.SetFormStyle(fsMDIForm);
                                                  })
                                                  .Add(&F::Manager, "sSkinManager1", "",
                                                       [](skin::TsSkinManager& m) {
                                                         // The stored skin has to be among the internal skins
                                                         // before its name is selected, or the manager would
                                                         // have nothing of that name to show.
                                                         skin::AddPulsarSkin(m.InternalSkins());
                                                         m.SetSkinName(skin::PulsarSkinName);
                                                       })
                                                  .Add(&F::Provider, "sSkinProvider1", "", [](skin::TsSkinProvider& p) {
                                                    p.SkinData()->SetSkinSection("FORM");
                                                  });
  return description;
}

const TFormDescription& DocumentDescription() {
  using F = TDocumentForm;
  // Caption and bounds are absent here since they differ from document to document; the
  // constructor sets them from the layout.
  static const TFormDescription description = TFormDescription()
                                                  .Form<F>([](F& f) { f.SetFormStyle(fsMDIChild); })
                                                  .Add(&F::Provider, "sSkinProvider1", "", [](skin::TsSkinProvider& p) {
                                                    p.SkinData()->SetSkinSection("FORM");
                                                  });
  return description;
}

}  // namespace

TDocumentForm::TDocumentForm(TComponent* owner, const TDocumentLayout& layout) : TForm(owner, &DocumentDescription()) {
  SetCaption(layout.Caption);
  // The layout holds edges but SetBounds takes a width and height: {250, 150, 610, 390} becomes a
  // 360 x 240 window at (250, 150).
  SetBounds(layout.Bounds.left, layout.Bounds.top, layout.Bounds.right - layout.Bounds.left,
            layout.Bounds.bottom - layout.Bounds.top);
  if (layout.WithMenu) BuildMenu();
  // A document the user closes goes for good.
  OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
}

void TDocumentForm::BuildMenu() {
  Menu = NewComponent<TMainMenu>(this);
  // Group 1 falls between the frame's File (0) and Window (9), which gives Edit its place when the
  // menus are merged.
  EditMenu = AddItem(this, Menu->Items(), "&Edit", kEditGroup);
  for (const char* caption : {"Cu&t", "&Copy", "&Paste"}) AddItem(this, EditMenu, caption, kEditGroup);
  Menu->AttachTo(this);
}

TMdiFrameForm::TMdiFrameForm(TComponent* owner) : TForm(owner, &FrameDescription()) { BuildMenu(); }

// The order matters to the program's start: the first name is the skin the frame is created with
// and the default when none is asked for. Command-line words are compared with each name up to its
// first space.
std::vector<std::string> TMdiFrameForm::SkinNames() { return {skin::PulsarSkinName, "Umbra", "Linen"}; }

void TMdiFrameForm::ShowSkin(const std::string& Name) { Manager->SetSkinName(Name); }

void TMdiFrameForm::TakeSkinOff() { Manager->SetActive(false); }

const std::vector<TDocumentLayout>& TMdiFrameForm::StartLayouts() {
  static const std::vector<TDocumentLayout> layouts = {
      {"Feeds", {8, 8, 328, 228}, false},
      {"Status log", {250, 150, 610, 390}, false},
      {"Notes", {120, 60, 360, 220}, true},
  };
  return layouts;
}

void TMdiFrameForm::OpenStartDocuments() {
  for (const TDocumentLayout& layout : StartLayouts()) OpenDocument(layout);
}

TDocumentForm* TMdiFrameForm::OpenDocument(const TDocumentLayout& layout) {
  // Application owns the document, not the frame, and closing it frees it, so the returned pointer
  // must not be used after that.
  return NewComponent<TDocumentForm>(Application, layout);
}

void TMdiFrameForm::BuildMenu() {
  MainMenu = NewComponent<TMainMenu>(this);
  FileMenu = AddItem(this, MainMenu->Items(), "&File", kFileGroup);
  AddItem(this, FileMenu, "&New", kFileGroup, [this] {
    // The step is taken before the counter goes up: "Untitled 1" opens at 0, "Untitled 8" at 168,
    // and "Untitled 9" is back at 0, so new windows do not wander ever further out.
    const int step = 24 * (m_untitled % 8);
    OpenDocument({"Untitled " + std::to_string(++m_untitled), {step, step, step + 260, step + 180}, false});
  });
  AddItem(this, FileMenu, "&Close", kFileGroup, [this] {
    // With no document open there is no active child, and the command does nothing.
    if (TCustomForm* active = ActiveMDIChild()) active->Close();
  });
  AddItem(this, FileMenu, "-", kFileGroup);
  AddItem(this, FileMenu, "E&xit", kFileGroup, [this] { Close(); });
  WindowMenuItem = AddItem(this, MainMenu->Items(), "&Window", kWindowGroup);
  AddItem(this, WindowMenuItem, "&Cascade", kWindowGroup, [this] { Cascade(); });
  AddItem(this, WindowMenuItem, "&Tile", kWindowGroup, [this] { Tile(); });
  AddItem(this, WindowMenuItem, "&Arrange icons", kWindowGroup, [this] { ArrangeIcons(); });
  MainMenu->AttachTo(this);
  // Needs WindowMenuItem to exist already, as this is the item under which the open documents are
  // listed.
  SetWindowMenu(WindowMenuItem);
}

}  // namespace mdidemo
