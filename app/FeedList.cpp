// The feed address list, the feed loader and the item tree of the main window.
#include <cstdio>

#include "app/RSSNode.h"
#include "app/rssTree.h"
#include "app/rssTreeAddresses.h"
#include "classlib/Exceptions.h"
#include "classlib/FileReplace.h"
#include "classlib/FileUtils.h"
#include "classlib/Format.h"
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

// The system's reason read inside a sentence.
String LowerFirst(String text) {
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

String TextOf(IXMLNode* node) {
  if (!node) return String();
  String text = node->TextUtf8();
  // ASCII, the usual feed text, reads the same in UTF-8 and in the ANSI code page.
  if (win::IsAscii(text)) return text;
  return win::Utf8ToAnsi(text);
}

// Where a document keeps RSS's channel and items. RSS 0.91 to 2.0 hold the items in the channel; RSS
// 0.90 and 1.0, written in RDF, put them beside it. RSS's elements are in the channel's namespace,
// none for RSS 2.0, with or without a prefix.
struct TRssLayout {
  IXMLNode* channel = nullptr;
  IXMLNode* itemParent = nullptr;
  std::u16string rssNamespace;
};

TRssLayout LayoutOf(IXMLNode* root) {
  TRssLayout layout;
  for (IXMLNode* node = root->ChildNodes().First(); node && !layout.channel; node = node->NextSibling())
    if (node->LocalName() == u"channel") layout.channel = node;
  if (!layout.channel) return layout;
  layout.itemParent = root->LocalName() == u"RDF" ? root : layout.channel;
  layout.rssNamespace = layout.channel->NamespaceURI();
  return layout;
}

// The text of the named RSS child, empty when the element is missing.
String ChildText(IXMLNode* node, std::u16string_view name, const std::u16string& rssNamespace) {
  return TextOf(node->ChildNodes().FindNode(name, rssNamespace));
}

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

int TRSSTreeForm::SaveFeedList() { return ReplaceFileContents(kFeedListFile, ComboBox1->Items()->Text()); }

String FeedListNotSavedText(int error) {
  return Format("The feed list could not be saved (%s), so %s still holds the list it had before.",
                {LowerFirst(SystemErrorText(error)), kFeedListFile});
}

void SaveFeedListWithoutScreen() {
  if (!RSSTreeForm) return;
  if (const int error = RSSTreeForm->SaveFeedList())
    std::fprintf(stderr, "vesperine: %s\n", FeedListNotSavedText(error).c_str());
}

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
  const TRssLayout rss = LayoutOf(root);
  if (!rss.channel && root->LocalName() == u"feed")
    throw DocumentError(address, "it is an Atom feed, and only RSS feeds can be read");
  if (!rss.channel) throw DocumentError(address, "it holds no RSS channel");
  Label4->SetCaption(ChildText(rss.channel, u"title", rss.rssNamespace) + " RSS Feed");

  TreeView1->Items()->AddChild(nullptr, "textul meu");
  for (IXMLNode* node = rss.itemParent->ChildNodes().First(); node; node = node->NextSibling())
    if (node->LocalName() == u"item" && node->NamespaceURI() == rss.rssNamespace) AddItem(node);
  TreeView1->Items()->GetFirstNode()->Expand(true);
}

void TRSSTreeForm::AddItem(IXMLNode* item) {
  const std::u16string rssNamespace = item->NamespaceURI();
  String title = ChildText(item, u"title", rssNamespace);
  TRSSFeedData record{ChildText(item, u"link", rssNamespace), ChildText(item, u"description", rssNamespace),
                      ChildText(item, u"pubDate", rssNamespace)};
  TTreeNode* node = TreeView1->Items()->AddChild(TreeView1->Items()->GetFirstNode(), std::move(title));
  if (auto* owner = dynamic_cast<TRSSNode*>(node)) owner->Adopt(std::move(record));
}

void TRSSTreeForm::ClearTree() { TreeView1->Items()->Clear(); }

}  // namespace app
