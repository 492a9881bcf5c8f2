// Feeds into the item tree: texts, encodings, odd shapes and documents that are no feed at all.
#include "app/RSSFeedData.h"
#include "classlib/Exceptions.h"
#include "classlib/comctrls/TreeView.h"
#include "classlib/extctrls/Timer.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/stdctrls/Label.h"
#include "tests/app/AppFixture.h"

using cl::String;

namespace app::test {
namespace {

// The defaulted comparison covers all four texts, so comparing two lists checks order, count and
// every field at once.
struct Item {
  String title, link, description, date;
  bool operator==(const Item&) const = default;
};

// GoogleTest finds this by argument lookup and prints the fields when a comparison fails.
void PrintTo(const Item& i, std::ostream* os) {
  *os << "{" << i.title << "|" << i.link << "|" << i.description << "|" << i.date << "}";
}

// Reads the tree back as plain values. A tree without a root gives an empty list, just like a root
// without children. The title comes from the node's text and the other three fields from the
// record attached to it.
std::vector<Item> ItemsOf(TRSSTreeForm& form) {
  std::vector<Item> items;
  cl::TTreeNode* root = form.TreeView1->Items()->GetFirstNode();
  if (!root) return items;
  // These two checks do not stop the walk, so a wrong root still lets the items be compared.
  EXPECT_EQ(root->Text(), "textul meu");
  EXPECT_EQ(root->getNextSibling(), nullptr) << "one root only";
  for (cl::TTreeNode* node = root->GetFirstChild(); node; node = node->getNextSibling()) {
    // The cast is unchecked: every child of the root must carry a TRSSFeedData.
    const auto* r = static_cast<const TRSSFeedData*>(node->Data());
    items.push_back({node->Text(), r->Link, r->Description, r->PubDate});
  }
  return items;
}

// feedName is the whole label text, the channel title followed by " RSS Feed"; a channel without a
// title therefore expects " RSS Feed" with its leading space.
struct FeedCase {
  const char* name;
  std::string xml;
  String feedName;
  std::vector<Item> items;
  // Failure output shows the short name instead of the whole document.
  friend void PrintTo(const FeedCase& c, std::ostream* os) { *os << c.name; }
};

class FeedLoad : public AppTest, public ::testing::WithParamInterface<FeedCase> {};

// The user id is stored before the form is created, and the feed is loaded from a real file in the
// test folder. The closing two seconds let timers run, so that a message box raised only after the
// load would be caught too.
TEST_P(FeedLoad, ItemsBecomeChildrenOfOneRoot) {
  const FeedCase& c = GetParam();
  StoreUserId("alice");
  TRSSTreeForm& form = StartApp();
  StartFeed(form, WriteFeed("feed.xml", c.xml));
  EXPECT_EQ(form.Label4->Caption(), c.feedName);
  EXPECT_EQ(ItemsOf(form), c.items);
  Advance(2000);  // the first selection, when there is an item
  EXPECT_TRUE(boxes.empty());
}

// Cases wrap this in std::string before adding to it, since two character pointers cannot be
// joined with +.
const char* kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Expected texts are single bytes of the Windows-1252 code page, whatever the feed's encoding. The
// euro sign, E2 82 AC in UTF-8, becomes 80; C3 A9 becomes E9, as does the reference &#233;; and
// the Cyrillic letter D0 96 has no place in the code page and becomes "?". Missing elements give
// empty strings, and an item without a title still gets its node.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FeedLoad,
    ::testing::Values(
        FeedCase{"plain",
                 std::string(kHead) +
                     "<rss><channel><title>News</title><link>x</link><description>y</description>"
                     "<item><title>A</title><link>la</link><description>da</description><pubDate>pa</pubDate></item>"
                     "<item><title>B</title><link>lb</link><description>db</description><pubDate>pb</pubDate></item>"
                     "<item><title>C</title><link>lc</link><description>dc</description><pubDate>pc</pubDate></item>"
                     "</channel></rss>",
                 "News RSS Feed",
                 {{"A", "la", "da", "pa"}, {"B", "lb", "db", "pb"}, {"C", "lc", "dc", "pc"}}},
        FeedCase{"entitiesAndCdata",
                 std::string(kHead) +
                     "<rss><channel><title>Q &amp; A</title>"
                     "<item><title>1 &lt; 2 &#233;</title><link>h?a=1&amp;b=2</link>"
                     "<description><![CDATA[<b>bold</b> & more]]></description><pubDate/></item></channel></rss>",
                 "Q & A RSS Feed",
                 {{"1 < 2 \xE9", "h?a=1&b=2", "<b>bold</b> & more", ""}}},
        FeedCase{"latin1",
                 "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss><channel><title>Caf\xE9</title>"
                 "<item><title>\xC0 la carte</title></item></channel></rss>",
                 "Caf\xE9 RSS Feed",
                 {{"\xC0 la carte", "", "", ""}}},
        FeedCase{"utf8OutsideTheCodePage",
                 std::string(kHead) + "<rss><channel><title>\xE2\x82\xAC</title>"
                                      "<item><title>\xD0\x96 and \xC3\xA9</title></item></channel></rss>",
                 "\x80 RSS Feed",
                 {{"? and \xE9", "", "", ""}}},
        FeedCase{"titleNotFirstAndStrangersSkipped",
                 std::string(kHead) +
                     "<rss><channel><link>x</link><title>Late</title>"
                     "<item><title>A</title></item><textInput/><item><link>only</link></item></channel></rss>",
                 "Late RSS Feed",
                 {{"A", "", "", ""}, {"", "only", "", ""}}},
        FeedCase{
            "noItems", std::string(kHead) + "<rss><channel><title>Empty</title></channel></rss>", "Empty RSS Feed", {}},
        FeedCase{"emptyChannel", std::string(kHead) + "<rss><channel/></rss>", " RSS Feed", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The start tag is left open on purpose: each case adds its own RSS namespace, as the default or
// with a prefix, and then the closing bracket. The dc prefix is declared here so that cases can
// mix in foreign elements, such as a dc:title that must not be taken for the item's title.
const char* kRdf =
    "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
    "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"";

// RSS 1.0 and 0.90 (RDF) put the items beside the channel, and any version may give RSS's elements a
// prefix; RSS 2.0 reads as it always did, foreign elements of the same local name ignored.
INSTANTIATE_TEST_SUITE_P(
    RssVersions, FeedLoad,
    ::testing::Values(
        FeedCase{"rss10",
                 std::string(kRdf) +
                     " xmlns=\"http://purl.org/rss/1.0/\"><channel rdf:about=\"c\"><title>One</title>"
                     "<items><rdf:Seq><rdf:li rdf:resource=\"a\"/></rdf:Seq></items></channel><image/>"
                     "<item rdf:about=\"a\"><title>A</title><link>la</link><description>da</description>"
                     "<dc:date>2026</dc:date></item><item><title>B</title></item></rdf:RDF>",
                 "One RSS Feed",
                 {{"A", "la", "da", ""}, {"B", "", "", ""}}},
        FeedCase{"rss10Prefixed",
                 std::string(kRdf) + " xmlns:rss=\"http://purl.org/rss/1.0/\"><rss:channel><rss:title>P</rss:title>"
                                     "</rss:channel><rss:item><dc:title>not this</dc:title><rss:title>A</rss:title>"
                                     "<rss:link>la</rss:link></rss:item><item><title>no RSS</title></item></rdf:RDF>",
                 "P RSS Feed",
                 {{"A", "la", "", ""}}},
        FeedCase{"rss090",
                 std::string(kRdf) + " xmlns=\"http://my.netscape.com/rdf/simple/0.9/\"><channel><title>Old</title>"
                                     "</channel><item><title>A</title><link>la</link></item></rdf:RDF>",
                 "Old RSS Feed",
                 {{"A", "la", "", ""}}},
        FeedCase{"rss20ForeignNamesIgnored",
                 std::string(kHead) +
                     "<rss xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><channel>"
                     "<dc:title>not this</dc:title><title>Two</title><item><dc:title>no</dc:title><title>A</title>"
                     "<pubDate>pa</pubDate></item><dc:item><title>no item</title></dc:item></channel>"
                     "<item><title>outside</title></item></rss>",
                 "Two RSS Feed",
                 {{"A", "", "", "pa"}}},
        FeedCase{"rss20Prefixed",
                 "<r:rss xmlns:r=\"urn:rss\"><r:channel><r:title>Pre</r:title><r:item><r:title>A</r:title>"
                 "</r:item></r:channel></r:rss>",
                 "Pre RSS Feed",
                 {{"A", "", "", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The exact text "<no file>" leaves the feed unwritten and points at a missing path, while empty
// bytes do write an empty file. reasonPart is only a piece of the expected message, not the whole
// of it.
struct BadCase {
  const char* name;
  std::string bytes;  // written as the feed; nullptr-like empty name means no file at all
  const char* reasonPart;
  friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class BadFeed : public AppTest, public ::testing::WithParamInterface<BadCase> {};

// A good feed is loaded first, so the test can tell what a failed load removes, what it leaves and
// whether the form can load again afterwards.
TEST_P(BadFeed, EndsInAMessageAndTheWindowStaysUsable) {
  const BadCase& c = GetParam();
  StoreUserId("alice");
  FakeMessenger messenger;
  TRSSTreeForm& form = StartApp();
  StartFeed(form, WriteFeed("good.xml", AppTest::Rss({"G"}, "Good")));
  // This second is enough for the good feed's only item to reach the messenger, which gives the
  // one status expected further down.
  Advance(1000);
  const std::string address = c.bytes == "<no file>" ? Path("missing.xml") : WriteFeed("bad.xml", c.bytes);
  try {
    StartFeed(form, address);
    // Reached only if the load did not throw. It marks the test as failed but lets the remaining
    // checks run.
    ADD_FAILURE() << "no error";
  } catch (const cl::Exception& e) {
    // The message must contain the reason and the address in quotes, and end in exactly one full
    // stop: "x." passes and "x.." does not.
    EXPECT_NE(e.Message().find(c.reasonPart), String::npos) << e.Message();
    EXPECT_NE(e.Message().find("\"" + address + "\""), String::npos) << "names the address: " << e.Message();
    EXPECT_TRUE(e.Message().ends_with(".") && !e.Message().ends_with("..")) << e.Message();
  }
  // The count includes the root, so 0 means that the root is gone as well as the items.
  EXPECT_EQ(form.TreeView1->Items()->Count(), 0) << "the old feed is gone, no new node came";
  // The label still names the good feed, because a failed load does not touch it.
  EXPECT_EQ(form.Label4->Caption(), "Good RSS Feed");
  // Two minutes of virtual time, 1200 steps of 100 ms, must bring no further status: the list
  // still holds only the item's link L0 and title G with the program's title behind them.
  Advance(120000);
  EXPECT_EQ(messenger.statuses, std::vector<String>{"L0 G (Vesperine) "});

  // The window goes on: the good feed loads again.
  form.ComboBox1->Items()->Delete(0);
  // The failed address was inserted at the top, so with it deleted index 0 is the good feed again.
  form.ComboBox1->SetItemIndex(0);
  form.BitBtn1Click(form.BitBtn1);
  // Two nodes: the root and the single item G.
  EXPECT_EQ(form.TreeView1->Items()->Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, BadFeed,
    ::testing::Values(BadCase{"notXml", "this is not xml", "it is not an XML document"},
                      BadCase{"unclosed", "<rss><channel><title>x</title>\n<item>\n</channel></rss>", "line 3"},
                      BadCase{"empty", "", "it is not an XML document"},
                      BadCase{"noChannel", "<rss><item><title>x</title></item></rss>", "it holds no RSS channel"},
                      BadCase{"atom", "<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>A</title><entry/></feed>",
                              "it is an Atom feed, and only RSS feeds can be read"},
                      BadCase{"missingFile", "<no file>", "missing.xml"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second feed is the shorter one, so an item left over from the first would show in the count.
TEST_F(AppTest, ASecondLoadReplacesTheFirst) {
  StoreUserId("alice");
  TRSSTreeForm& form = StartApp();
  StartFeed(form, WriteFeed("one.xml", Rss({"a", "b", "c"}, "One")));
  Advance(1000);
  StartFeed(form, WriteFeed("two.xml", Rss({"x", "y"}, "Two")));
  const auto items = ItemsOf(form);
  // Stops the test on a wrong size, since the lines below index into the list.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].title, "x");
  EXPECT_EQ(items[1].title, "y");
  EXPECT_EQ(form.Label4->Caption(), "Two RSS Feed");
  // Clearing removes the root too, hence 0 and not 1.
  form.ClearTree();
  EXPECT_EQ(form.TreeView1->Items()->Count(), 0);
  form.ClearTree();  // an empty tree only clears
}

}  // namespace
}  // namespace app::test
