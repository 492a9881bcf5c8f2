/*
 * Builds the main window from a table of components and runs its start-up and closing. The table
 * gives each component its place, first values and handlers; many of the controls lie outside the
 * visible area and serve as state or as steps that other handlers call directly. FormCreate makes
 * sure of a user id, loads the feed list, detects the messenger version, adds the tray icon and
 * then looks for another running instance. FormClose saves the feed list and clears the status
 * before the form is freed.
 */
#include "app/rssTree.h"

#include "app/AppServices.h"
#include "app/RSSFeedData.h"
#include "app/rssTreeAddresses.h"
#include "classlib/Exceptions.h"
#include "classlib/Resources.h"
#include "classlib/Streams.h"
#include "classlib/SysUtils.h"
#include "classlib/comctrls/ListView.h"
#include "classlib/comctrls/PageControl.h"
#include "classlib/comctrls/TreeView.h"
#include "classlib/extctrls/Image.h"
#include "classlib/extctrls/Timer.h"
#include "classlib/forms/Application.h"
#include "classlib/forms/FormDescription.h"
#include "classlib/graphics/JPEGImage.h"
#include "classlib/graphics/Picture.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/Button.h"
#include "classlib/stdctrls/CheckBox.h"
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/Label.h"
#include "classlib/stdctrls/Memo.h"
#include "classlib/stdctrls/RadioButton.h"
#include "classlib/xml/XMLDocument.h"
#include "platform/Api.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/system/LastError.h"
#include "platform/system/Semaphore.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinProvider.h"
#include "unicode/UniStdCtrls.h"

namespace app {

using namespace cl;

// Null until the program block creates the form. The handler for a lost display is installed
// before that, so SaveFeedListWithoutScreen tests this pointer first.
TRSSTreeForm* RSSTreeForm = nullptr;

namespace {

// Held from start-up to the end of the process, so that a second start finds it.
win::HANDLE g_instanceSemaphore = nullptr;

// Outer window heights, title bar and frame included, unlike the client height in the table. The
// compact one ends below the radio buttons; the labels from top 89 on show only in the expanded
// one.
constexpr int kCompactHeight = 110;
constexpr int kExpandedHeight = 205;

// The Unicode label's decorative line as the form stores it, in UTF-8: 73 UTF-16 code units of
// symbols overlaid with combining marks.
constexpr const char* kUniLabel1Caption =
    "*\xCC\xA1\xCD\x8Cl\xCC\xA1*\xCC\xA1\xCC\xA1 \xCC\xB4\xCC\xA1\xC4\xB1\xCC\xB4\xCC\xB4\xCC\xA1 "
    "\xCC\xA1\xCC\xA1\xCD\xA1|\xCC\xB2\xCC\xB2\xCC\xB2\xCD\xA1\xCD\xA1\xCD\xA1 \xCC\xB2\xE2\x96\xAB"
    "\xCC\xB2\xCD\xA1 \xCC\xB2\xCC\xB2\xCC\xB2\xCD\xA1\xCD\xA1\xCF\x80\xCC\xB2\xCC\xB2\xCD\xA1\xCD"
    "\xA1 \xCC\xB2\xCC\xB2\xCD\xA1\xE2\x96\xAB\xCC\xB2\xCC\xB2\xCD\xA1\xCD\xA1 \xCC\xB2|\xCC\xA1\xCC"
    "\xA1\xCC\xA1 \xCC\xA1 \xCC\xB4\xCC\xA1\xC4\xB1\xCC\xB4\xCC\xA1\xCC\xA1 *\xCC\xA1\xCD\x8Cl\xCC"
    "\xA1*";

// Binds a handler of the form to an event.
template <class... A>
auto Bind(TRSSTreeForm& f, void (TRSSTreeForm::*handler)(A...)) {
  // A is deduced from the handler's own signature, so a reference parameter stays a reference:
  // FormClose can set Action and TreeView1CreateNodeClass can set NodeClass for the caller. The
  // form is captured by reference and must outlive the event.
  return [&f, handler](A... args) { (f.*handler)(args...); };
}
// Binds a handler of the form that owns the component.
template <class... A>
auto Bind(TComponent& component, void (TRSSTreeForm::*handler)(A...)) {
  // The cast is unchecked, so the component must already be owned by a TRSSTreeForm when its setup
  // runs. It also selects the overload above; passing a plain TComponent here would make this
  // function call itself without end.
  return Bind(static_cast<TRSSTreeForm&>(*component.Owner()), handler);
}

// The last two numbers are a size, not a corner: ComboBox1 at left 6 with width 241 ends at 247,
// just before the button at 250.
template <class C>
void Place(C& c, int left, int top, int width, int height) {
  c.SetBounds(left, top, width, height);
}

// A template because push buttons, bitmap buttons and radio buttons all go through it. Leaving out
// the hint sets an empty one.
template <class B>
void Button(B& b, int left, int top, int width, int height, const String& caption, const String& hint = {}) {
  Place(b, left, top, width, height);
  b.SetCaption(caption);
  b.SetHint(hint);
}

// Sets only the position; the size is left to the label, as the captions differ in length and some
// change at run time.
void Transparent(TLabel& l, int left, int top, const String& caption) {
  l.SetLeft(left);
  l.SetTop(top);
  l.SetCaption(caption);
  l.SetTransparent(true);
}

// The skin manager's class-name lists as the form stores them: a line with one blank, then one class
// name a line.
void SetThirdParty(skin::TsSkinManager& m) {
  using L = skin::ThirdPartyList;
  // Each list is stored under its kind, so the order of the entries has no effect. The empty ones
  // are still written and replace whatever the manager held for that kind.
  const std::pair<L::TKind, const char*> lists[] = {
      {L::ThirdEdits,
       "TEdit\nTMemo\nTMaskEdit\nTLabeledEdit\nTHotKey\nTListBox\nTCheckListBox\nTRichEdit\nTDateTimePicker"},
      {L::ThirdButtons, "TButton"},
      {L::ThirdBitBtns, "TBitBtn"},
      {L::ThirdCheckBoxes, "TCheckBox\nTRadioButton\nTGroupButton"},
      {L::ThirdGroupBoxes, "TGroupBox\nTRadioGroup"},
      {L::ThirdListViews, "TListView"},
      {L::ThirdPanels, "TPanel"},
      {L::ThirdGrids, "TStringGrid\nTDrawGrid\nTValueListEditor"},
      {L::ThirdTreeViews, "TTreeView"},
      {L::ThirdComboBoxes, "TComboBox\nTColorBox"},
      {L::ThirdWWEdits, ""},
      {L::ThirdVirtualTrees, ""},
      {L::ThirdGridEh, ""},
      {L::ThirdPageControl, "TPageControl"},
      {L::ThirdTabControl, "TTabControl"},
      {L::ThirdToolBar, "TToolBar"},
      {L::ThirdStatusBar, "TStatusBar"},
  };
  // TButton alone becomes " \nTButton", and an empty list becomes " \n".
  for (const auto& [kind, names] : lists) m.ThirdParty().Texts[kind] = std::string(" \n") + names;
}

// Off-window state holders sit beyond the client area, one below the other.
void OffWindow(TControl& c, int row) { c.SetBounds(300, 220 + 24 * row, 100, 21); }

// The banner is a JPEG among the program's resources, decoded by the JPEG picture class.
void LoadBanner(TPicture& picture) {
  // A null module means the program's own resources.
  TResourceStream stream(nullptr, "BANNER", RT_RCDATA);
  TJPEGImage banner;
  banner.LoadFromStream(stream);
  // The local banner is destroyed on return, so the picture needs a copy of its own and cannot
  // keep this pointer.
  picture.SetGraphic(&banner);
}

// The table is static because the form's constructor is given its address. The setup functions
// capture nothing and work only on the component passed to them. The third argument of Add names
// the parent, empty for the form itself, and a parent stands before its children: PageControl1,
// TabSheet1, then ListView1.
const TFormDescription& Description() {
  using F = TRSSTreeForm;
  // The description reads as a table: one component and its settings an entry.
  // clang-format off
  static const TFormDescription description =
      TFormDescription()
          .Form<F>([](F& f) {
            f.SetCaption("Vesperine");
            // A single border cannot be dragged to another size, so the height changes only
            // through the two Menu buttons.
            f.SetBorderStyle(bsSingle);
            f.SetBorderIcons(biSystemMenu | biMinimize);
            f.SetFormStyle(fsStayOnTop);
            f.SetPosition(poDesktopCenter);
            f.Font()->SetName("Tahoma");
            f.Font()->SetHeight(-11);
            f.SetClientWidth(281);
            f.SetClientHeight(86);
            // FormCreate fills ComboBox1, ComboBox3 and Label7, so this event must come after the
            // components in the table exist.
            f.OnCreate = Bind(f, &F::FormCreate);
            f.OnClose = Bind(f, &F::FormClose);
            f.OnDestroy = Bind(f, &F::FormDestroy);
          })
          .Add(&F::ComboBox1, "ComboBox1", "", [](TComboBox& c) {
            Place(c, 6, 4, 241, 21);
            c.SetStyle(csDropDownList);
            // The list of a first run. No entry is selected here, as LoadFeedList selects the
            // first one whether or not a saved list was read.
            c.Items()->Add(kDefaultFeedAddress);
          })
          .Add(&F::Edit2, "Edit2", "", [](TEdit& e) { Place(e, 8, 4, 237, 21); e.SetVisible(false); })
          .Add(&F::Button2, "Button2", "", [](TButton& b) {
            Button(b, 250, 3, 22, 22, "+", "Add rss feed");
            b.OnClick = Bind(b, &F::Button2Click);
          })
          .Add(&F::Button17, "Button17", "", [](TButton& b) {
            // Lies exactly over Button2. Button2Click and Button17Click swap the two, so one of
            // them shows at a time: "+" opens the address box and "ok" takes the address.
            Button(b, 250, 3, 22, 22, "ok", "Add rss feed");
            b.SetVisible(false);
            b.OnClick = Bind(b, &F::Button17Click);
          })
          .Add(&F::Button18, "Button18", "", [](TButton& b) {
            Button(b, 250, 35, 22, 22, "-", "Delete rss feed");
            b.OnClick = Bind(b, &F::Button18Click);
          })
          .Add(&F::BitBtn3, "BitBtn3", "", [](TBitBtn& b) {
            Button(b, 8, 34, 40, 25, "Menu");
            b.OnClick = Bind(b, &F::BitBtn3Click);
          })
          .Add(&F::BitBtn4, "BitBtn4", "", [](TBitBtn& b) {
            // Lies exactly over BitBtn3 and starts hidden; the pair works as one button that
            // expands and shrinks the window.
            Button(b, 8, 34, 40, 25, "Menu");
            b.SetVisible(false);
            b.OnClick = Bind(b, &F::BitBtn4Click);
          })
          .Add(&F::BitBtn1, "BitBtn1", "", [](TBitBtn& b) {
            Button(b, 52, 34, 40, 25, "Start");
            b.OnClick = Bind(b, &F::BitBtn1Click);
          })
          .Add(&F::BitBtn2, "BitBtn2", "", [](TBitBtn& b) {
            Button(b, 95, 34, 40, 25, "Stop");
            // Stop, Prev and Next make sense only with a loaded feed. BitBtn1Click enables them,
            // and BitBtn2Click disables them again.
            b.SetEnabled(false);
            b.OnClick = Bind(b, &F::BitBtn2Click);
          })
          .Add(&F::BitBtn6, "BitBtn6", "", [](TBitBtn& b) {
            Button(b, 138, 34, 48, 25, "< Prev", "previous rss story");
            b.SetEnabled(false);
            b.OnClick = Bind(b, &F::BitBtn6Click);
          })
          .Add(&F::BitBtn5, "BitBtn5", "", [](TBitBtn& b) {
            Button(b, 192, 34, 48, 25, "Next >", "next rss story");
            b.SetEnabled(false);
            b.OnClick = Bind(b, &F::BitBtn5Click);
          })
          .Add(&F::RadioButton3, "RadioButton3", "", [](TRadioButton& r) {
            Button(r, 6, 62, 89, 17, "Go to post link", "(Twitter)");
            r.SetEnabled(false);
            r.OnClick = Bind(r, &F::RadioButton3Click);
          })
          .Add(&F::RadioButton1, "RadioButton1", "", [](TRadioButton& r) {
            Button(r, 96, 64, 91, 13, "Go to feed link");
            // Checked before OnClick is bound, so this cannot run RadioButton1Click, which uses
            // lblLink and Edit3 from further down the table. While this button is checked,
            // TreeView1Change copies each selected item's link to Edit3.
            r.SetChecked(true);
            r.OnClick = Bind(r, &F::RadioButton1Click);
          })
          .Add(&F::RadioButton2, "RadioButton2", "", [](TRadioButton& r) {
            Button(r, 188, 62, 87, 17, "Go to own link");
            r.SetEnabled(false);
            r.OnClick = Bind(r, &F::RadioButton2Click);
          })
          .Add(&F::Label3, "Label3", "", [](TLabel& l) { Transparent(l, 6, 89, "Feed name:"); })
          .Add(&F::Label4, "Label4", "", [](TLabel& l) { Transparent(l, 67, 89, ""); })
          .Add(&F::Label8, "Label8", "", [](TLabel& l) { Transparent(l, 6, 110, "Yahoo Status:"); })
          .Add(&F::Label2, "Label2", "", [](TLabel& l) {
            Transparent(l, 75, 110, "");
            // TreeView1Change puts the whole title in the hint too, so a title too long for the
            // window can still be read.
            l.SetShowHint(true);
          })
          .Add(&F::Label5, "Label5", "", [](TLabel& l) { Transparent(l, 6, 132, "Change feed items after: "); })
          .Add(&F::ComboBox2, "ComboBox2", "", [](TComboBox& c) {
            Place(c, 128, 128, 57, 21);
            c.SetStyle(csDropDownList);
            // The order must match kIntervalsMs, which is looked up by index: "3 min" is entry 1
            // and gives 180000 ms.
            for (const char* entry : {"1 min", "3 min", "5 min", "10 min"}) c.Items()->Add(entry);
            // Selected before OnChange is bound, since ComboBox2Change sets both rotation timers
            // and they come later in the table. Entry 0 agrees with the 60000 ms they start with.
            c.SetItemIndex(0);
            c.OnChange = Bind(c, &F::ComboBox2Change);
          })
          .Add(&F::Label6, "Label6", "", [](TLabel& l) { Transparent(l, 188, 131, "YM version"); })
          .Add(&F::ComboBox3, "ComboBox3", "", [](TComboBox& c) {
            Place(c, 242, 128, 31, 21);
            c.SetStyle(csDropDownList);
            // The code goes by index, not by text: ChangeStatus and DetectMessengerVersion both
            // take index 1 to be "8". A new entry belongs at the end.
            c.Items()->Add("9");
            c.Items()->Add("8");
            c.SetItemIndex(0);
          })
          .Add(&F::Label1, "Label1", "", [](TLabel& l) { Transparent(l, 6, 155, "Total number of feed items to show:"); })
          .Add(&F::Edit1, "Edit1", "", [](TEdit& e) {
            Place(e, 184, 151, 24, 21);
            // Button9Click replaces this with the number of items while a feed loads.
            // Button13Click reads it back to find where the rotation turns, so the user can
            // shorten the round by editing it.
            e.SetText("0");
            e.SetHint("Change value?");
            e.SetEnabled(false);
          })
          .Add(&F::Image1, "Image1", "", [](TImage& i) {
            Place(i, 245, 150, 26, 25);
            LoadBanner(*i.Picture());
            // The image takes the size of the banner, so the width and height given above are only
            // a start.
            i.SetAutoSize(true);
            i.SetCursor(crHandPoint);
            // The same address that Image1Click opens.
            i.SetHint(kMakerPage);
            i.OnClick = Bind(i, &F::Image1Click);
          })
          .Add(&F::UniLabel1, "UniLabel1", "", [](uni::TUniLabel& l) {
            l.SetBounds(6, 188, 81, 13);
            l.SetTransparent(true);
            l.Font()->SetName("MS Sans Serif");
            l.Font()->SetCharset(win::THAI_CHARSET);
            // The label holds UTF-16, so the UTF-8 text is decoded here. UniLabel1Click converts
            // the caption to the ANSI code page before sending it as status.
            l.SetCaption(UTF8Decode(kUniLabel1Caption));
            l.OnClick = Bind(l, &F::UniLabel1Click);
          })
          .Add(&F::TreeView1, "TreeView1", "", [](TTreeView& t) {
            // Row 0 is at left 300, to the right of the 281 wide client area. The tree is never
            // seen, yet its selection decides which item is shown and sent.
            OffWindow(t, 0);
            t.SetIndent(19);
            t.SetTabOrder(0);
            t.OnChange = Bind(t, &F::TreeView1Change);
            // Needed before the first node is added. It makes the nodes TRSSNode objects; with
            // plain nodes AddItem would drop the item's record and TreeView1Change would return
            // without showing anything. It also arms Timer4.
            t.OnCreateNodeClass = Bind(t, &F::TreeView1CreateNodeClass);
          })
          .Add(&F::lblTitle, "lblTitle", "", [](TLabel& l) {
            OffWindow(l, 1);
            l.Font()->SetStyle(fsBold);
          })
          .Add(&F::lblLink, "lblLink", "", [](TLabel& l) { OffWindow(l, 2); })
          .Add(&F::lblDescription, "lblDescription", "", [](TLabel& l) { OffWindow(l, 3); })
          .Add(&F::lblDate, "lblDate", "", [](TLabel& l) { OffWindow(l, 4); })
          .Add(&F::Label7, "Label7", "", [](TLabel& l) { OffWindow(l, 5); })
          .Add(&F::Edit3, "Edit3", "", [](TEdit& e) {
            OffWindow(e, 6);
            // Set before OnChange is bound, so ComposeStatus does not run while the form is being
            // built and Edit4 does not exist yet.
            e.SetText("http://");
            e.OnChange = Bind(e, &F::Edit3Change);
          })
          .Add(&F::Edit4, "Edit4", "", [](TEdit& e) { OffWindow(e, 7); e.SetText("Edit4"); })
          .Add(&F::Edit5, "Edit5", "", [](TEdit& e) { OffWindow(e, 8); })
          .Add(&F::Memo1, "Memo1", "", [](TMemo& m) { OffWindow(m, 9); })
          .Add(&F::cbBusy, "cbBusy", "", [](TCheckBox& c) { OffWindow(c, 10); c.SetCaption("Display Busy?"); })
          .Add(&F::PageControl1, "PageControl1", "", [](TPageControl& p) {
            // The status list is larger than a row: it takes a column of its own.
            p.SetBounds(410, 220, 200, 120);
          })
          .Add(&F::TabSheet1, "TabSheet1", "PageControl1", [](TTabSheet& t) { t.SetCaption("Status List"); })
          .Add(&F::ListView1, "ListView1", "TabSheet1", [](TListView& l) {
            l.SetAlign(alClient);
            l.SetViewStyle(vsReport);
            l.AddColumn()->SetCaption("Double Click to instantly Change Status");
          })
          .Add(&F::Button3, "Button3", "", [](TButton& b) { OffWindow(b, 11); b.SetCaption("load text"); b.SetVisible(false); })
          .Add(&F::btnAdd, "btnAdd", "", [](TButton& b) { OffWindow(b, 12); })
          .Add(&F::Button6, "Button6", "", [](TButton& b) { OffWindow(b, 13); b.SetCaption("stop timer"); })
          .Add(&F::Button7, "Button7", "", [](TButton& b) { OffWindow(b, 14); b.SetCaption("start timer"); })
          .Add(&F::Button8, "Button8", "", [](TButton& b) {
            // Called by Timer4Timer after a load. Item 0 is the root, so the first feed item is
            // node 1.
            OffWindow(b, 15);
            b.SetCaption("select 1st");
            b.OnClick = Bind(b, &F::Button8Click);
          })
          .Add(&F::Button9, "Button9", "", [](TButton& b) {
            // Runs for each node created during a load, so Edit1 follows the growing tree.
            OffWindow(b, 16);
            b.SetCaption("count items");
            b.OnClick = Bind(b, &F::Button9Click);
          })
          .Add(&F::Button10, "Button10", "", [](TButton& b) {
            OffWindow(b, 17);
            b.SetCaption("next");
            b.OnClick = Bind(b, &F::Button10Click);
          })
          .Add(&F::Button11, "Button11", "", [](TButton& b) {
            OffWindow(b, 18);
            b.SetCaption("prev");
            b.OnClick = Bind(b, &F::Button11Click);
          })
          .Add(&F::Button12, "Button12", "", [](TButton& b) {
            // Button11Click calls this after stepping back. At index 0 it passes the rotation to
            // Timer2 through Button14Click.
            OffWindow(b, 19);
            b.SetCaption("primul");
            b.OnClick = Bind(b, &F::Button12Click);
          })
          .Add(&F::Button13, "Button13", "", [](TButton& b) {
            // Button10Click calls this after stepping on. With 10 in Edit1 the turn comes at index
            // 9, where Button15Click passes the rotation to Timer3.
            OffWindow(b, 20);
            b.SetCaption("ultimul");
            b.OnClick = Bind(b, &F::Button13Click);
          })
          .Add(&F::Button14, "Button14", "", [](TButton& b) {
            OffWindow(b, 21);
            b.SetCaption("timer2");
            b.OnClick = Bind(b, &F::Button14Click);
          })
          .Add(&F::Button15, "Button15", "", [](TButton& b) {
            // Stops Timer2 before Button16Click starts Timer3, so the two do not run together.
            OffWindow(b, 22);
            b.SetCaption("Button15");
            b.OnClick = Bind(b, &F::Button15Click);
          })
          .Add(&F::Button16, "Button16", "", [](TButton& b) {
            OffWindow(b, 23);
            b.SetCaption("timer3");
            b.OnClick = Bind(b, &F::Button16Click);
          })
          .Add(&F::Button5, "Button5", "", [](TButton& b) {
            // FormCreate calls this handler directly at start-up; it goes on to Button4Click only
            // when no id is stored.
            OffWindow(b, 24);
            b.SetCaption("verifica");
            b.OnClick = Bind(b, &F::Button5Click);
          })
          .Add(&F::Button4, "Button4", "", [](TButton& b) {
            OffWindow(b, 25);
            b.SetCaption("adauga id");
            b.OnClick = Bind(b, &F::Button4Click);
          })
          .Add(&F::Button1, "Button1", "", [](TButton& b) {
            OffWindow(b, 26);
            b.SetCaption("Button1");
            b.OnClick = Bind(b, &F::Button1Click);
          })
          .Add(&F::XMLDocument1, "XMLDocument1", "")
          .Add(&F::Timer2, "Timer2", "", [](TTimer& t) {
            // Off until a feed is started, as there is nothing to rotate before that. Timer3
            // begins the same way, with the same interval.
            t.SetEnabled(false);
            t.SetInterval(60000);
            t.SetOnTimer(Bind(t, &F::Timer2Timer));
          })
          .Add(&F::Timer3, "Timer3", "", [](TTimer& t) {
            t.SetEnabled(false);
            t.SetInterval(60000);
            t.SetOnTimer(Bind(t, &F::Timer3Timer));
          })
          .Add(&F::Timer4, "Timer4", "", [](TTimer& t) {
            // Works as a one-shot: creating a tree node enables it and its own handler disables
            // it. The tick is delivered by the message loop, so the first item is selected only
            // after LoadFeed has finished adding nodes.
            t.SetEnabled(false);
            t.SetOnTimer(Bind(t, &F::Timer4Timer));
          })
          .Add(&F::sSkinManager1, "sSkinManager1", "", [](skin::TsSkinManager& m) {
            // Added before the name is set below, so that "Pulsar" can be found among the internal
            // skins.
            skin::AddPulsarSkin(m.InternalSkins());
            m.SetSkinDirectory("c:\\Skins");
            m.SetSkinName("Pulsar");
            m.MenuSupport().IcoLineSkin = "ICOLINE";
            SetThirdParty(m);
          })
          .Add(&F::sSkinProvider1, "sSkinProvider1", "", [](skin::TsSkinProvider& p) {
            p.SkinData()->SetSkinSection("FORM");
            p.SetScreenSnap(true);
          });
  // clang-format on
  return description;
}

}  // namespace

// Only the table's address is passed on; it stays valid because the table lives as long as the
// process.
TRSSTreeForm::TRSSTreeForm(TComponent* owner) : TForm(owner, &Description()) {}

TRSSTreeForm::~TRSSTreeForm() = default;

// The order matters: the id is asked for before it is read back for the caption, and the instance
// check comes last, after the window's own set-up.
void TRSSTreeForm::FormCreate(TObject*) {
  // May show the input box. If the user gives no id, the application is told to terminate, but
  // control comes back here and the remaining steps still run.
  Button5Click(this);
  LoadFeedList();
  String userId;
  // Leaves userId empty when nothing is stored, and the caption then ends after the dash.
  ReadReg(kPagerKey, "Yahoo! user id", userId);
  SetCaption("Vesperine - " + userId);
  DetectMessengerVersion();
  // Owned by the form, so it is freed with it.
  FTrayIcon = CreateTrayIcon(this, "Vesperine - Click to restore");

  // Nobody waits on this semaphore, so its counts have no effect; only the existence of the name
  // is used.
  const win::HANDLE semaphore = win::CreateSemaphoreA(nullptr, 0, 1, "PROGRAM_NAME");
  // When the name exists the call still succeeds and returns a handle, so only the last error
  // tells the two cases apart. It must be read before another system call can change it.
  if (semaphore && win::GetLastError() == win::ERROR_ALREADY_EXISTS) {
    // This handle would keep the name alive while the message box is open, even if the first
    // instance ended meanwhile.
    win::CloseHandle(semaphore);
    Application->MessageBox("This program is already running.", Application->Title(), win::MB_OK);
    AppServices().Halt(0);
    // Reached when a test's Halt returns. Without it the closed handle would be stored below and
    // closed a second time by ReleaseInstanceSemaphore.
    return;
  }
  // May be null if creation failed; start-up then goes on without the single-instance check.
  g_instanceSemaphore = semaphore;
}

// Setting the handle to null makes a second call, or one before start-up, do nothing.
void ReleaseInstanceSemaphore() {
  if (g_instanceSemaphore) win::CloseHandle(g_instanceSemaphore);
  g_instanceSemaphore = nullptr;
}

void TRSSTreeForm::FormClose(TObject*, TCloseAction& Action) {
  // Reported, but the status is still cleared and the window still closes.
  if (const int error = SaveFeedList())
    Application->MessageBox(FeedListNotSavedText(error), Application->Title(), win::MB_OK | win::MB_ICONWARNING);
  // Sends an empty status, so the last headline does not stay in the messenger after the program
  // has gone.
  ChangeStatus("", 1);
  // Frees the form instead of just hiding it.
  Action = caFree;
}

// The nodes own their records, so clearing the tree frees both.
void TRSSTreeForm::FormDestroy(TObject*) { ClearTree(); }

// Changes only the height and which Menu button shows; the controls further down are already in
// place and come into view.
void TRSSTreeForm::BitBtn3Click(TObject*) {
  SetHeight(kExpandedHeight);
  BitBtn3->SetVisible(false);
  BitBtn4->SetVisible(true);
}

// Undoes BitBtn3Click; the lower controls keep their values while out of view.
void TRSSTreeForm::BitBtn4Click(TObject*) {
  SetHeight(kCompactHeight);
  BitBtn3->SetVisible(true);
  BitBtn4->SetVisible(false);
}

// Goes through AppServices, so a test can catch the call and no browser opens.
void TRSSTreeForm::Image1Click(TObject*) {
  AppServices().ShellExecuteA(Handle(), "open", kMakerPage, nullptr, nullptr, win::SW_SHOW);
}

}  // namespace app
