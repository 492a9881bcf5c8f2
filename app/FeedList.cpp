// The feed address list, the feed loader and the item tree of the main window.
#include "app/RSSNode.h"
#include "app/rssTree.h"
#include "app/rssTreeAddresses.h"
#include "classlib/Exceptions.h"
#include "classlib/FileUtils.h"
#include "classlib/forms/Application.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/Button.h"
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/Label.h"
#include "classlib/xml/XMLDocError.h"
#include "classlib/xml/XMLDocument.h"
#include "platform/system/CodePage.h"

namespace app {

using namespace cl;

namespace {

String TextOf(IXMLNode* node) {
  if (!node) return String();
  String text = node->TextUtf8();
  // ASCII, the usual feed text, reads the same in UTF-8 and in the ANSI code page.
  if (win::IsAscii(text)) return text;
  return win::Utf8ToAnsi(text);
}

// The text of the named child, empty when the element is missing.
String ChildText(IXMLNode* node, std::u16string_view name) { return TextOf(node->ChildNodes().FindNode(name)); }

// Keeps the document active only while the feed is read, whatever happens meanwhile.
class TActiveDocument {
 public:
  explicit TActiveDocument(TXMLDocument& document) : m_document(document) { m_document.SetActive(true); }
  ~TActiveDocument() { m_document.SetActive(false); }
  TActiveDocument(const TActiveDocument&) = delete;
  TActiveDocument& operator=(const TActiveDocument&) = delete;

 private:
  TXMLDocument& m_document;
};

}  // namespace

void TRSSTreeForm::LoadFeedList() {
  // A missing list is the normal first run: the design-time list stands.
  if (FileExists(kFeedListFile) || DirectoryExists(kFeedListFile)) {
    try {
      ComboBox1->Items()->LoadFromFile(kFeedListFile);
    } catch (const Exception&) {
      Application->HandleException(this);
    }
  }
  ComboBox1->SetItemIndex(0);
}

void TRSSTreeForm::SaveFeedList() { ComboBox1->Items()->SaveToFile(kFeedListFile); }

void TRSSTreeForm::Button2Click(TObject*) {
  Edit2->SetVisible(true);
  BitBtn1->SetEnabled(false);
  Button2->SetVisible(false);
  Button17->SetVisible(true);
}

void TRSSTreeForm::Button17Click(TObject*) {
  if (!Edit2->Text().empty()) ComboBox1->Items()->Insert(0, Edit2->Text());
  BitBtn1->SetEnabled(true);
  Edit2->SetVisible(false);
  Button2->SetVisible(true);
  Button17->SetVisible(false);
  ComboBox1->SetItemIndex(0);
}

void TRSSTreeForm::Button18Click(TObject*) {
  const int selected = ComboBox1->ItemIndex();
  if (selected >= 0) ComboBox1->Items()->Delete(selected);
  ComboBox1->SetItemIndex(0);
}

void TRSSTreeForm::LoadFeed() {
  ClearTree();
  const int selected = ComboBox1->ItemIndex();
  const String address = selected >= 0 ? ComboBox1->Items()->Strings(selected) : String();
  XMLDocument1->SetFileName(win::AnsiToWide(address));
  TActiveDocument active(*XMLDocument1);

  IXMLNode* root = XMLDocument1->DocumentElement();
  IXMLNode* channel = root ? root->ChildNodes().FindNode(u"channel") : nullptr;
  if (!channel) throw EXMLDocError("The document at \"" + address + "\" holds no RSS channel");
  Label4->SetCaption(ChildText(channel, u"title") + " RSS Feed");

  TreeView1->Items()->AddChild(nullptr, "textul meu");
  for (IXMLNode* node = channel->ChildNodes().First(); node; node = node->NextSibling())
    if (node->NodeName() == u"item") AddItem(node);
  TreeView1->Items()->GetFirstNode()->Expand(true);
}

void TRSSTreeForm::AddItem(IXMLNode* item) {
  String title = ChildText(item, u"title");
  TRSSFeedData record{ChildText(item, u"link"), ChildText(item, u"description"), ChildText(item, u"pubDate")};
  TTreeNode* node = TreeView1->Items()->AddChild(TreeView1->Items()->GetFirstNode(), std::move(title));
  if (auto* owner = dynamic_cast<TRSSNode*>(node)) owner->Adopt(std::move(record));
}

void TRSSTreeForm::ClearTree() { TreeView1->Items()->Clear(); }

}  // namespace app
