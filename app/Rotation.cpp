// Showing the selected item, composing its status, and the back-and-forth rotation over the items.
#include "app/AppServices.h"
#include "app/RSSFeedData.h"
#include "app/RSSNode.h"
#include "app/rssTree.h"
#include "classlib/Format.h"
#include "classlib/SysUtils.h"
#include "classlib/extctrls/Timer.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/Label.h"
#include "classlib/stdctrls/RadioButton.h"
#include "platform/system/CodePage.h"
#include "unicode/UniStdCtrls.h"

namespace app {

using namespace cl;

namespace {

// Interval of the rotation timers for each entry of the interval box, as the entries read.
constexpr unsigned kIntervalsMs[] = {60000, 180000, 300000, 600000};

// The selected item node, or nullptr when nothing or the root is selected.
TTreeNode* SelectedItem(TTreeView& tree) {
  TTreeNode* node = tree.Selected();
  return node && node != tree.Items()->GetFirstNode() ? node : nullptr;
}

String ReplaceAll(String text, const String& what, const String& with) {
  for (std::size_t at = text.find(what); at != String::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace

void TRSSTreeForm::TreeView1Change(TObject*, TTreeNode*) {
  TTreeNode* node = SelectedItem(*TreeView1);
  if (!node) return;
  const auto* record = static_cast<const TRSSFeedData*>(node->Data());
  if (!record) return;
  lblTitle->SetCaption(node->Text());
  Label2->SetCaption(node->Text());
  Label2->SetHint(node->Text());
  lblLink->SetCaption(Format("%s", {record->Link}));
  lblDescription->SetCaption(Format("Description: %s", {record->Description}));
  lblDate->SetCaption(Format("Date: %s", {record->PubDate}));
  lblTitle->SetCaption(ReplaceAll(lblTitle->Caption(), "icinc", " "));
  if (RadioButton1->Checked()) Edit3->SetText(lblLink->Caption());
  ComposeStatus();
  ChangeStatus(Edit4->Text(), 1);
}

void TRSSTreeForm::ComposeStatus() {
  TTreeNode* node = SelectedItem(*TreeView1);
  if (!node) return;  // nothing to compose before the first item is selected
  Edit4->SetText(Edit3->Text() + " " + node->Text() + " (Vesperine) ");
}

void TRSSTreeForm::Edit3Change(TObject*) { ComposeStatus(); }

void TRSSTreeForm::TreeView1CreateNodeClass(TObject*, TTreeNodeClass& NodeClass) {
  NodeClass = &MakeTreeNode<TRSSNode>;
  Timer4->SetEnabled(true);
  Button9Click(this);
}

// The number of nodes: the root and its items are all the tree ever holds, so this is the tree's
// count without walking every node at each of a load's node creations.
namespace {
int NodeCount(TTreeView& tree) {
  const TTreeNode* root = tree.Items()->GetFirstNode();
  return root ? 1 + root->Count() : 0;
}
}  // namespace

void TRSSTreeForm::Button9Click(TObject*) {
  const int n = NodeCount(*TreeView1);
  if (n >= 1) Edit1->SetText(IntToStr(n - 1));
  Timer2->SetEnabled(true);
  Timer3->SetEnabled(false);
  BitBtn1->SetEnabled(false);
  for (TControl* control :
       std::initializer_list<TControl*>{BitBtn2, BitBtn5, BitBtn6, RadioButton3, RadioButton2, Edit1})
    control->SetEnabled(true);
}

void TRSSTreeForm::Timer4Timer(TObject*) {
  // Disarmed first, so a failing selection cannot make it tick again.
  Timer4->SetEnabled(false);
  Button8Click(this);
}

void TRSSTreeForm::Button8Click(TObject*) {
  if (TreeView1->Items()->Count() > 1) TreeView1->SetSelected(TreeView1->Items()->Item(1));
}

bool TRSSTreeForm::RotationLength(int& n) {
  const auto value = TryStrToInt(Edit1->Text());
  if (!value) return false;
  n = static_cast<int>(*value);
  return true;
}

void TRSSTreeForm::Button10Click(TObject*) {
  TTreeNode* node = SelectedItem(*TreeView1);
  if (!node) return;
  if (TTreeNode* next = node->getNextSibling()) TreeView1->SetSelected(next);
  Button13Click(this);
}

void TRSSTreeForm::Button11Click(TObject*) {
  TTreeNode* node = SelectedItem(*TreeView1);
  if (!node) return;
  if (TTreeNode* previous = node->getPrevSibling()) TreeView1->SetSelected(previous);
  Button12Click(this);
}

void TRSSTreeForm::Button12Click(TObject*) {
  TTreeNode* node = SelectedItem(*TreeView1);
  if (node && node->Index() == 0) Button14Click(this);
}

void TRSSTreeForm::Button13Click(TObject*) {
  TTreeNode* node = SelectedItem(*TreeView1);
  int n = 0;
  // A length that is no number turns nothing; the user is editing it.
  if (node && RotationLength(n) && n - 1 == node->Index()) Button15Click(this);
}

void TRSSTreeForm::Button14Click(TObject*) {
  Timer2->SetEnabled(true);
  Timer3->SetEnabled(false);
}

void TRSSTreeForm::Button15Click(TObject*) {
  Timer2->SetEnabled(false);
  Button16Click(this);
}

void TRSSTreeForm::Button16Click(TObject*) { Timer3->SetEnabled(true); }

void TRSSTreeForm::BitBtn1Click(TObject*) {
  LoadFeed();
  Timer2->SetEnabled(true);
  Timer3->SetEnabled(false);
  BitBtn1->SetEnabled(false);
  for (TControl* control : std::initializer_list<TControl*>{BitBtn2, BitBtn5, BitBtn6, RadioButton3, RadioButton2})
    control->SetEnabled(true);
}

void TRSSTreeForm::BitBtn2Click(TObject*) {
  Timer2->SetEnabled(false);
  Timer3->SetEnabled(false);
  Timer4->SetEnabled(false);
  BitBtn1->SetEnabled(true);
  for (TControl* control : std::initializer_list<TControl*>{BitBtn2, BitBtn5, BitBtn6, Edit1})
    control->SetEnabled(false);
  ChangeStatus("", 1);
}

void TRSSTreeForm::RadioButton1Click(TObject*) { Edit3->SetText(lblLink->Caption()); }

void TRSSTreeForm::RadioButton2Click(TObject*) {
  Edit3->SetText(AppServices().InputBox("Write your own link", "", "http://"));
}

void TRSSTreeForm::RadioButton3Click(TObject*) { Edit3->SetText(""); }

void TRSSTreeForm::ComboBox2Change(TObject*) {
  const int entry = ComboBox2->ItemIndex();
  if (entry >= 0 && entry < static_cast<int>(std::size(kIntervalsMs))) Timer2->SetInterval(kIntervalsMs[entry]);
  Timer3->SetInterval(Timer2->Interval());
}

void TRSSTreeForm::UniLabel1Click(TObject*) { ChangeStatus(win::WideToAnsi(UniLabel1->Caption()), 1); }

}  // namespace app
