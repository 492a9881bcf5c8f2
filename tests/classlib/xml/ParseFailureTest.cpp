// Documents that cannot be read end in one plain sentence that names the address, and the parser
// writes nothing to stderr on the way.
#include <gtest/gtest.h>

#include "classlib/xml/XMLDocError.h"
#include "classlib/xml/XMLDocument.h"
#include "tests/classlib/xml/LocalHttpServer.h"

namespace cl {
namespace {

// A body that must fail to load, with the exact ending of its message.
struct FailureCase {
  const char* name;
  std::string body;
  std::string reason;  // the whole message after the address
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class UnreadableDocument : public testing::TestWithParam<FailureCase> {};

TEST_P(UnreadableDocument, EndsInOnePlainSentenceAndWritesNothingToStderr) {
  const FailureCase& c = GetParam();
  LocalHttpServer server;
  // The content type carries no charset, so the encoding has to be found from the body alone.
  server.Serve("/doc", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Ok(c.body, "application/octet-stream")});
  const std::string url = server.Url("/doc");
  TXMLDocument doc;
  doc.SetFileName(std::u16string(url.begin(), url.end()));
  // Capturing starts just before the load and must be ended by GetCapturedStderr, which also
  // returns what was written.
  testing::internal::CaptureStderr();
  // Stays in place if the load raises nothing, so the comparison below fails and shows why.
  std::string message = "<no error>";
  try {
    doc.SetActive(true);
  } catch (const EXMLDocError& error) {
    message = error.what();
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(message, "Could not load \"" + url + "\": " + c.reason);
  EXPECT_FALSE(doc.Active());
}

INSTANTIATE_TEST_SUITE_P(
    Documents, UnreadableDocument,
    testing::Values(
        FailureCase{"RandomBytes", std::string("\x93\x11\xfa\x00\x7f\x02\xc0\x01", 8), "it is not an XML document."},
        FailureCase{"Gzip", std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xb3\x29\x2a\x2e\xb3\x03\x00", 17),
                    "it is not an XML document."},
        FailureCase{"PlainText", "just some text", "it is not an XML document."},
        FailureCase{"Empty", "", "it is not an XML document."},
        FailureCase{"NotUtf8", "<rss>\n<t>caf\xe9 ok</t></rss>", "its text is not valid UTF-8 (line 2)."},
        FailureCase{"NotTheDeclaredEncoding",
                    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><rss><t>a\x85\xff</t></rss>",
                    "its text is not valid Shift_JIS."},
        FailureCase{"Unclosed", "<rss>\n<channel>\n</rss>",
                    "it is not well-formed XML (line 3, column 7): Premature end of data in tag rss line 1."}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
}  // namespace cl
