// The encoding a document served over HTTP is read in: a byte order mark first, then the server's
// charset, then the document's own declaration.
#include <gtest/gtest.h>

#include "classlib/xml/XMLDocument.h"
#include "tests/classlib/xml/LocalHttpServer.h"

namespace cl {
namespace {

// One served document and the text it must yield. PrintTo makes a failing test show the case's
// name in place of the raw bytes, many of which are not valid UTF-8.
struct EncodingCase {
  const char* name;
  std::string contentType;
  std::string body;
  std::u16string text;  // of the root's child <t>
  friend void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }
};

class ServedEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(ServedEncoding, TheTextReadsAsWritten) {
  const EncodingCase& c = GetParam();
  LocalHttpServer server;
  // The content type goes into the response header unchanged, so a charset in it is what the
  // server claims, apart from anything the body declares.
  server.Serve("/feed", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Ok(c.body, c.contentType)});
  const std::string url = server.Url("/feed");
  TXMLDocument doc;
  doc.SetFileName(std::u16string(url.begin(), url.end()));
  doc.SetActive(true);
  EXPECT_EQ(doc.DocumentElement()->ChildNodes().FindNode(u"t")->Text(), c.text);
}

// Latin-1 bytes as UTF-16, low byte first.
std::string Utf16Le(const std::string& latin1) {
  std::string bytes;
  // Latin-1 codes equal the first 256 Unicode code points, so a zero high byte is all that is
  // needed: \xe9 becomes E9 00, which is U+00E9.
  for (char c : latin1) bytes += std::string{c, '\0'};
  return bytes;
}

// Shared by the cases where the declaration has to lose to the charset and those where it has to
// decide.
const std::string kLatin1Prolog = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

// The bytes are chosen so that a wrong encoding gives a different text. \x93 and \x94 are curly
// quotes in windows-1252 but control characters in ISO-8859-1, and \xC3\xA9 is one é in UTF-8 but
// two characters in Latin-1. The charset is also written in several ways: quoted, with a capital,
// after another parameter and without a space. In the last case the charset is unknown, so it
// counts as absent and the declaration is used.
INSTANTIATE_TEST_SUITE_P(
    Rfc7303Order, ServedEncoding,
    testing::Values(EncodingCase{"CharsetWithoutDeclaration", "application/rss+xml; charset=windows-1252",
                                 "<r><t>\x93q\x94</t></r>", u"\u201cq\u201d"},
                    EncodingCase{"CharsetOverAWrongDeclaration", "text/xml; format=rss; Charset=\"Windows-1252\"",
                                 kLatin1Prolog + "<r><t>\x93q\x94 caf\xe9</t></r>", u"\u201cq\u201d caf\u00e9"},
                    EncodingCase{"Utf8CharsetAndDeclarationAgree", "application/rss+xml; charset=UTF-8",
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><t>caf\xC3\xA9 \xE2\x80\x9C</t></r>",
                                 u"caf\u00e9 \u201c"},
                    EncodingCase{"Utf8CharsetOverALatin1Declaration", "text/xml; charset=utf-8",
                                 kLatin1Prolog + "<r><t>caf\xC3\xA9</t></r>", u"caf\u00e9"},
                    EncodingCase{"CharsetOverTheDefault", "text/xml;charset=iso-8859-1", "<r><t>caf\xe9</t></r>",
                                 u"caf\u00e9"},
                    EncodingCase{"Utf8MarkOverCharset", "text/xml; charset=windows-1252",
                                 "\xEF\xBB\xBF<r><t>caf\xC3\xA9</t></r>", u"caf\u00e9"},
                    EncodingCase{"Utf16MarkOverCharset", "text/xml; charset=utf-8",
                                 "\xFF\xFE" + Utf16Le("<r><t>\xe9</t></r>"), u"\u00e9"},
                    EncodingCase{"NoCharsetTheDeclarationDecides", "text/xml", kLatin1Prolog + "<r><t>caf\xe9</t></r>",
                                 u"caf\u00e9"},
                    EncodingCase{"UnknownCharsetTheDeclarationDecides", "text/xml; charset=x-no-such-set",
                                 kLatin1Prolog + "<r><t>caf\xe9</t></r>", u"caf\u00e9"}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace cl
