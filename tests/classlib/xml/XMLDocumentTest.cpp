/*
 * Loads XML from strings and files into a document object and checks the node tree, the decoded
 * text and the errors. Most tests go through LoadFromXML; the last two set a file name and then
 * turn Active on, which is what starts the load. Parameterised suites cover text decoding and
 * malformed input, while single tests cover lookups, entity limits and file addresses. Nodes are
 * held as plain pointers and compared by identity, so the tests also rely on a list giving the
 * same node each time it is asked.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "classlib/xml/XMLDocError.h"
#include "classlib/xml/XMLDocument.h"
#include "platform/system/CodePage.h"

namespace cl {
namespace {

// A missing child gives "<missing>", so it cannot be mistaken for an element that is there but
// empty.
std::u16string TextOf(TXMLDocument& doc, const std::u16string& child) {
  IXMLNode* node = doc.DocumentElement()->ChildNodes().FindNode(child);
  return node ? node->Text() : u"<missing>";
}

struct TextCase {
  const char* name;
  std::string xml;
  std::u16string expected;  // text of the root's child <t>
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class XMLText : public testing::TestWithParam<TextCase> {};

TEST_P(XMLText, ChildTextIsDecodedToUtf16AndAgreesInUtf8) {
  TXMLDocument doc;
  doc.LoadFromXML(GetParam().xml);
  EXPECT_EQ(TextOf(doc, u"t"), GetParam().expected);
  // The UTF-8 text is compared with a conversion of the expected UTF-16, so both accessors are
  // held to one value.
  EXPECT_EQ(doc.DocumentElement()->ChildNodes().FindNode(u"t")->TextUtf8(), win::WideToUtf8(GetParam().expected));
}

// The numeric references cover decimal (&#233; is é) and hexadecimal (&#x263A;). Markup inside
// CDATA must stay text. The last character of the Utf8 case takes four bytes in UTF-8 and a
// surrogate pair in UTF-16. Text inside nested elements is joined in document order, so a, b and c
// give "abc".
INSTANTIATE_TEST_SUITE_P(
    Documents, XMLText,
    testing::Values(
        TextCase{"PredefinedAndNumericEntities", "<r><t>a &amp; b &lt;&#233;&#x263A;</t></r>", u"a & b <\u00e9\u263a"},
        TextCase{"CData", "<r><t><![CDATA[<b>bold</b> & more]]></t></r>", u"<b>bold</b> & more"},
        TextCase{"Latin1Declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><t>caf\xe9</t></r>",
                 u"caf\u00e9"},
        TextCase{"Utf8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><t>\xe2\x82\xac \xf0\x9f\x98\x80</t></r>",
                 u"\u20ac \U0001F600"},
        TextCase{"InternalEntity", "<!DOCTYPE r [<!ENTITY who \"world\">]><r><t>hello &who;</t></r>", u"hello world"},
        TextCase{"NestedElementsConcatenate", "<r><t>a<b>b</b>c</t></r>", u"abc"},
        TextCase{"EmptyElement", "<r><t/></r>", u""}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// HTML's named entities that a document uses without declaring read as their characters; what the
// document declares wins, and the names stay case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    HtmlEntities, XMLText,
    testing::Values(
        TextCase{"InText", "<r><t>a&nbsp;b &eacute;t&eacute; &rsquo;&hellip;&Eacute;</t></r>", u"a b été ’…É"},
        TextCase{"BesideXmlEntities", "<r><t>&lt;&copy;&amp;&#233;&gt;</t></r>", u"<©&é>"},
        TextCase{"DeclaredWins", "<!DOCTYPE r [<!ENTITY eacute \"E\">]><r><t>&eacute;&nbsp;</t></r>", u"E "},
        TextCase{"WithAnExternalDtdNotRead",
                 "<!DOCTYPE rss PUBLIC \"-//Netscape Communications//DTD RSS 0.91//EN\" "
                 "\"http://my.netscape.com/publish/formats/rss-0.91.dtd\"><r><t>caf&eacute;</t></r>",
                 u"café"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(XMLDocument, WhitespaceBetweenElementsFormsNoNodesAndNamesCompareExactly) {
  TXMLDocument doc;
  doc.LoadFromXML("<rss>\n  <channel>\n    <title>T</title>\n    <item/>\n    <Item/>\n  </channel>\n</rss>\n");
  IXMLNode* channel = doc.DocumentElement()->ChildNodes().First();
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->NodeName(), u"channel");
  IXMLNodeList& children = channel->ChildNodes();
  // Kept whitespace would add text nodes between the elements, and the count would be more than
  // title, item and Item.
  ASSERT_EQ(children.Count(), 3);
  EXPECT_EQ(children.First()->NodeName(), u"title");
  // "item" stands before "Item", so a lookup that ignored case would return index 1 instead of 2.
  EXPECT_EQ(children.FindNode(u"Item"), children.Nodes(2));
  EXPECT_EQ(children.FindNode(u"ITEM"), nullptr);
  EXPECT_EQ(children.FindNode(u"titl"), nullptr) << "a name is no prefix of another";
  EXPECT_EQ(children.FindNode(u"titles"), nullptr);
  EXPECT_EQ(children.First()->NextSibling(), children.Nodes(1));
  EXPECT_EQ(children.Nodes(2)->NextSibling(), nullptr);
  // An index equal to the count gives null and does not raise.
  EXPECT_EQ(children.Nodes(3), nullptr);
}

// The order of calls matters here: First and FindNode run before Count and Nodes. The pointers
// they return must still be the list's own nodes once the whole list has been asked for.
TEST(XMLDocument, LookupsBeforeTheWholeListGiveTheSameNodesAndPrefixedNamesMatch) {
  TXMLDocument doc;
  doc.LoadFromXML(
      "<rss xmlns:dc=\"urn:dc\"><item><title>T</title><dc:creator>C</dc:creator><creator>P</creator>"
      "</item></rss>");
  IXMLNodeList& children = doc.DocumentElement()->ChildNodes().First()->ChildNodes();
  IXMLNode* first = children.First();
  IXMLNode* creator = children.FindNode(u"dc:creator");
  // The plain name must skip "dc:creator", which comes first and has the same local name.
  IXMLNode* plain = children.FindNode(u"creator");
  ASSERT_NE(creator, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(creator->Text(), u"C");
  EXPECT_EQ(plain->Text(), u"P");
  // Near misses on both sides of the colon: a longer local name, then a shortened prefix.
  EXPECT_EQ(children.FindNode(u"dc:creatorx"), nullptr);
  EXPECT_EQ(children.FindNode(u"d:creator"), nullptr);
  ASSERT_EQ(children.Count(), 3);
  EXPECT_EQ(children.Nodes(0), first);
  EXPECT_EQ(children.Nodes(1), creator);
  EXPECT_EQ(children.Nodes(2), plain);
  EXPECT_EQ(first->NextSibling(), creator);
}

TEST(XMLDocument, LookupsByLocalNameMatchTheNamespaceWhateverThePrefix) {
  TXMLDocument doc;
  // The prefixes a and b both stand for urn:a, the unprefixed t falls into the default namespace
  // urn:d, and x is declared on the very element that uses it.
  doc.LoadFromXML(
      "<r xmlns=\"urn:d\" xmlns:a=\"urn:a\" xmlns:b=\"urn:a\"><a:t>1</a:t><t>2</t><b:u>3</b:u>"
      "<x:t xmlns:x=\"urn:x\">4</x:t></r>");
  IXMLNodeList& children = doc.DocumentElement()->ChildNodes();
  // Three elements share the local name t, so only the namespace can tell them apart. The last
  // three rows find nothing: no t here is without a namespace, "a:t" is not a local name, and u
  // belongs to urn:a.
  const struct {
    std::u16string local, uri, text;  // text "" for no match
  } cases[] = {{u"t", u"urn:a", u"1"}, {u"t", u"urn:d", u"2"},  {u"u", u"urn:a", u"3"}, {u"t", u"urn:x", u"4"},
               {u"t", u"", u""},       {u"a:t", u"urn:a", u""}, {u"u", u"urn:d", u""}};
  for (const auto& c : cases) {
    IXMLNode* found = children.FindNode(c.local, c.uri);
    // No element in this document is empty, so an empty text here can only mean that nothing was
    // found.
    EXPECT_EQ(found ? found->Text() : u"", c.text) << win::WideToUtf8(c.local) << " in " << win::WideToUtf8(c.uri);
  }
  EXPECT_EQ(children.Nodes(0)->NodeName(), u"a:t");
  EXPECT_EQ(children.Nodes(0)->LocalName(), u"t");
  EXPECT_EQ(children.Nodes(0)->NamespaceURI(), u"urn:a");
  EXPECT_EQ(children.Nodes(1)->NamespaceURI(), u"urn:d");

  // This load replaces the document, so the nodes are fetched again and not through the earlier
  // list. With no default namespace declared, an empty URI now matches t.
  doc.LoadFromXML("<r><t>5</t></r>");
  EXPECT_EQ(doc.DocumentElement()->ChildNodes().FindNode(u"t", u"")->Text(), u"5");
  EXPECT_EQ(doc.DocumentElement()->NamespaceURI(), u"");
}

// The expected text is only a part of the message, so the cases do not depend on the parser's full
// wording.
struct BadCase {
  const char* name;
  std::string xml;
  std::string expectedInMessage;
  friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class XMLMalformed : public testing::TestWithParam<BadCase> {};

TEST_P(XMLMalformed, RaisesWithAReasonAndStaysInactive) {
  TXMLDocument doc;
  try {
    doc.LoadFromXML(GetParam().xml);
    // FAIL records the failure and returns from the test without throwing, so the handler below
    // does not see it.
    FAIL() << "no error raised";
  } catch (const EXMLDocError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().expectedInMessage), std::string::npos) << error.what();
  }
  EXPECT_FALSE(doc.Active());
  // A failed load must not leave the object stuck, so the same one is used again.
  doc.LoadFromXML("<ok/>");  // the object is still usable
  EXPECT_TRUE(doc.Active());
}

// The lower-case "<!doctype" is an error because XML keywords are case-sensitive. "&NBSP;" fails
// for the same reason, although "&nbsp;" is accepted.
INSTANTIATE_TEST_SUITE_P(
    Documents, XMLMalformed,
    testing::Values(BadCase{"NotXml", "<!doctype html>hello", "line 1, column"},
                    BadCase{"PlainText", "just some text", "not an XML document"},
                    BadCase{"Unclosed", "<rss>\n<channel>\n</rss>", "(line 3, column"}, BadCase{"Empty", "", "not"},
                    BadCase{"UndefinedEntity", "<r>&nope;</r>", "Entity 'nope' not defined"},
                    BadCase{"HtmlEntityInTheWrongCase", "<r>&NBSP;</r>", "Entity 'NBSP' not defined"}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

// Each entity holds ten references to the one before it, so lol1 stands for ten copies of lol and
// lol9 for 10 to the 9th. Fully expanded, that would be gigabytes from a document of a few hundred
// bytes.
TEST(XMLDocument, BillionLaughsEndsInAnErrorOrABoundedText) {
  std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lollollollollollollollollollol\">";
  for (int i = 1; i <= 9; ++i) {
    xml += "<!ENTITY lol" + std::to_string(i) + " \"";
    // The first entity has no number, so round 1 refers to "&lol;" and round 2 to "&lol1;".
    for (int j = 0; j < 10; ++j) xml += "&lol" + (i == 1 ? std::string() : std::to_string(i - 1)) + ";";
    xml += "\">";
  }
  xml += "]><lolz><t>&lol9;</t></lolz>";
  TXMLDocument doc;
  try {
    doc.LoadFromXML(xml);
    // Both outcomes are accepted: a text of at most 1048576 UTF-16 units, or an error that gives a
    // reason.
    EXPECT_LE(TextOf(doc, u"t").size(), std::size_t{1} << 20);
  } catch (const EXMLDocError& error) {
    EXPECT_FALSE(std::string(error.what()).empty());
  }
}

TEST(XMLDocument, ExternalEntitiesAreNeverRead) {
  const auto secretPath = std::filesystem::temp_directory_path() / "vesperine-xxe-secret.txt";
  // The file must really exist, or the test would pass merely because there was nothing to read.
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the load.
  std::ofstream(secretPath) << "TOPSECRET";
  const std::string xml = "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + secretPath.string() + "\">]><r><t>[&x;]</t></r>";
  TXMLDocument doc;
  // Leaving the entity out and refusing the document are both fine; the file's content may appear
  // neither in the text nor in the error message.
  try {
    doc.LoadFromXML(xml);
    EXPECT_EQ(TextOf(doc, u"t").find(u"TOPSECRET"), std::u16string::npos);
  } catch (const EXMLDocError& error) {
    EXPECT_EQ(std::string(error.what()).find("TOPSECRET"), std::string::npos);
  }
  std::filesystem::remove(secretPath);
}

TEST(XMLDocument, ActiveLoadsFilesByPathAndFileUrlAndFalseReleases) {
  // The space in the name is there to test escaping in file URLs.
  const auto path = std::filesystem::temp_directory_path() / "vesperine feed.xml";
  std::ofstream(path) << "<rss><channel><title>Local</title></channel></rss>";
  for (const std::string& address : {path.string(), "file://" + path.string(), "file:///" + path.string().substr(1)}) {
    std::string encoded;
    // Only the file URLs get "%20" for the space; the plain path is passed with the space as it
    // is.
    for (char c : address) encoded += (c == ' ' && address.rfind("file:", 0) == 0) ? "%20" : std::string(1, c);
    TXMLDocument doc;
    doc.SetFileName(std::u16string(encoded.begin(), encoded.end()));
    doc.SetActive(true);
    EXPECT_EQ(doc.DocumentElement()->ChildNodes().First()->Text(), u"Local") << encoded;
    // Turning Active off is checked in every round, after the content has been read.
    doc.SetActive(false);
    EXPECT_FALSE(doc.Active());
  }
  std::filesystem::remove(path);
}

// Both failures use one object, so the second also shows that a new attempt is made after the
// first has failed. The empty address must raise too and not pass as having nothing to load.
TEST(XMLDocument, MissingFileAndEmptyAddressRaise) {
  TXMLDocument doc;
  doc.SetFileName(u"/nonexistent/dir/feed.xml");
  EXPECT_THROW(doc.SetActive(true), EXMLDocError);
  doc.SetFileName(u"");
  EXPECT_THROW(doc.SetActive(true), EXMLDocError);
  EXPECT_FALSE(doc.Active());
}

}  // namespace
}  // namespace cl
