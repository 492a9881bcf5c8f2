// Feeds that attack the loader: each ends in a clear error or a bounded result, reads no local
// file, and leaves a window that loads the next feed.
#include "classlib/Exceptions.h"
#include "classlib/comctrls/TreeView.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/stdctrls/Label.h"
#include "classlib/xml/XMLDocument.h"
#include "tests/app/AppFixture.h"
#include "tests/classlib/xml/LocalHttpServer.h"

namespace app::test {
namespace {

std::string BillionLaughs() {
  std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY lol \"lollollollollollollollollollol\">";
  for (int i = 1; i <= 9; ++i) {
    xml += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) xml += "&lol" + (i == 1 ? std::string() : std::to_string(i - 1)) + ";";
    xml += "\">";
  }
  return xml + "]><rss><channel><title>&lol9;</title><item><title>&lol9;</title></item></channel></rss>";
}

class HostileFeed : public AppTest {
 protected:
  // Loads `address`; answers the error's message, or "" when it loaded.
  std::string Load(TRSSTreeForm& form, const std::string& address) {
    try {
      StartFeed(form, address);
    } catch (const cl::Exception& e) {
      EXPECT_FALSE(e.Message().empty());
      return e.Message();
    }
    return "";
  }
  // Every text the window took from the feed.
  static std::string Shown(TRSSTreeForm& form) {
    std::string all = form.Label4->Caption();
    for (int i = 0; i < form.TreeView1->Items()->Count(); ++i) all += form.TreeView1->Items()->Item(i)->Text();
    return all;
  }
  void ExpectUsable(TRSSTreeForm& form) {
    form.ComboBox1->Items()->Clear();
    StartFeed(form, WriteFeed("good.xml", Rss({"fine"})));
    EXPECT_EQ(form.TreeView1->Items()->Count(), 2);
  }
};

TEST_F(HostileFeed, EntityExpansionStaysBounded) {
  StoreUserId("alice");
  TRSSTreeForm& form = StartApp();
  const std::string error = Load(form, WriteFeed("laughs.xml", BillionLaughs()));
  EXPECT_LE(Shown(form).size(), std::size_t{4} << 20) << error;
  ExpectUsable(form);
}

TEST_F(HostileFeed, AnExternalEntityReadsNoLocalFile) {
  StoreUserId("alice");
  WriteFile("secret.txt", "TOPSECRET");
  TRSSTreeForm& form = StartApp();
  const std::string xml = "<!DOCTYPE rss [<!ENTITY x SYSTEM \"file://" + Path("secret.txt") +
                          "\">]><rss><channel><title>[&x;]</title><item><title>[&x;]</title></item></channel></rss>";
  const std::string error = Load(form, WriteFeed("xxe.xml", xml));
  EXPECT_EQ(Shown(form).find("TOPSECRET"), std::string::npos);
  EXPECT_EQ(error.find("TOPSECRET"), std::string::npos);
  ExpectUsable(form);
}

// Whatever the machine's speed: the flooding servers hold their connections open once they have sent
// more than the cap, so only the loader's counting can end them, and each case but the silent one has
// all the time it needs.
TEST_F(HostileFeed, ServersThatFloodOrNeverAnswerEndInAReason) {
  constexpr std::size_t kCap = 64 * 1024;
  using B = LocalHttpServer::Behaviour;
  LocalHttpServer server;
  server.Serve("/declared", {B::AnswerAndHold, "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
                                                   std::to_string(kCap + 1) + "\r\n\r\n<rss>"});
  server.Serve("/flood", {B::AnswerAndHold, LocalHttpServer::Unsized("<rss>" + std::string(kCap, 'x'))});
  server.Serve("/silent", {B::NeverAnswer, ""});
  server.Serve("/stalled", {B::AnswerAndHold, LocalHttpServer::Unsized("<rss><channel>")});
  StoreUserId("alice");
  TRSSTreeForm& form = StartApp();
  const struct {
    std::string path;
    long totalTimeoutMs;
    long stallTimeoutMs;
    std::string reason;
  } cases[] = {{"/declared", 60000, 10000, "too large"},
               {"/flood", 60000, 10000, "too large"},
               {"/silent", 1500, 10000, "did not answer in time"},
               {"/stalled", 60000, 300, "sent nothing for 1 second"}};
  for (const auto& c : cases) {
    cl::AddressLimits& limits = form.XMLDocument1->Limits();
    limits.maxBytes = kCap;
    limits.totalTimeoutMs = c.totalTimeoutMs;
    limits.stallTimeoutMs = c.stallTimeoutMs;
    const std::string error = Load(form, server.Url(c.path));
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    EXPECT_EQ(form.TreeView1->Items()->Count(), 0);
  }
  ExpectUsable(form);
}

}  // namespace
}  // namespace app::test
