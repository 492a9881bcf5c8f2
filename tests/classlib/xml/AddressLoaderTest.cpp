#include "classlib/xml/AddressLoader.h"
#include "classlib/xml/XMLDocError.h"
#include "classlib/xml/XMLDocument.h"
#include "tests/classlib/TempDir.h"
#include "tests/classlib/xml/LocalHttpServer.h"

#include <gtest/gtest.h>

namespace cl {
namespace {

std::string ErrorOf(const std::string& address, const AddressLimits& limits) {
  try {
    LoadAddress(address, limits);
  } catch (const EXMLDocError& error) {
    return error.what();
  }
  return "<no error>";
}

TEST(AddressLoader, FetchesOverHttpAndFollowsRedirects) {
  LocalHttpServer server;
  server.Serve("/feed", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Ok("<rss><channel/></rss>")});
  server.Serve("/moved", {LocalHttpServer::Behaviour::Answer,
                          LocalHttpServer::Status(301, "Location: /feed\r\n")});
  EXPECT_EQ(LoadAddress(server.Url("/feed")), "<rss><channel/></rss>");
  EXPECT_EQ(LoadAddress(server.Url("/moved")), "<rss><channel/></rss>");

  TXMLDocument doc;
  const std::string url = server.Url("/feed");
  doc.SetFileName(std::u16string(url.begin(), url.end()));
  doc.SetActive(true);
  EXPECT_EQ(doc.DocumentElement()->ChildNodes().First()->NodeName(), u"channel");
}

TEST(AddressLoader, EveryFailureEndsInAReadableReasonWithinTheLimits) {
  LocalHttpServer server;
  server.Serve("/gone", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Status(404)});
  server.Serve("/loop", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Status(302, "Location: /loop\r\n")});
  server.Serve("/silent", {LocalHttpServer::Behaviour::NeverAnswer, ""});
  server.Serve("/endless", {LocalHttpServer::Behaviour::EndlessBody, ""});
  server.Serve("/big", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Ok(std::string(4096, 'x'))});

  AddressLimits limits;
  limits.totalTimeoutMs = 1500;
  limits.maxBytes = 1024;
  const struct {
    std::string address;
    std::string reason;
  } cases[] = {
      {server.Url("/gone"), "the server answered HTTP 404"},
      {server.Url("/loop"), "too many redirects"},
      {server.Url("/silent"), "did not answer in time"},
      {server.Url("/endless"), "too large"},
      {server.Url("/big"), "too large"},
      {"http://127.0.0.1:1/", "refused the connection"},
      {"ftp://127.0.0.1/feed", "not"},
  };
  for (const auto& c : cases) {
    const std::string error = ErrorOf(c.address, limits);
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.address << ": " << error;
    EXPECT_NE(error.find(c.address), std::string::npos) << "the message names the address: " << error;
  }
}

TEST(AddressLoader, AHundredMegabyteResponseStopsAtTheDefaultCap) {
  LocalHttpServer server;
  server.Serve("/endless", {LocalHttpServer::Behaviour::EndlessBody, ""});
  EXPECT_NE(ErrorOf(server.Url("/endless"), AddressLimits{}).find("too large"), std::string::npos);
}

TEST(AddressLoader, FilesLoadWholeUpToTheCapByPathAndByFileUrl) {
  TempDir dir;
  AddressLimits limits;
  limits.maxBytes = 100000;
  const struct {
    const char* name;
    std::size_t size;
    bool fits;
  } cases[] = {{"empty", 0, true}, {"several-reads", 100000, true}, {"one-byte-over", 100001, false}};
  for (const auto& c : cases) {
    std::string bytes(c.size, 'x');
    for (std::size_t i = 0; i < bytes.size(); i += 997) bytes[i] = static_cast<char>('a' + i % 26);
    dir.Write(c.name, bytes);
    for (const std::string& address : {dir.File(c.name), "file://" + dir.File(c.name)}) {
      if (c.fits) EXPECT_EQ(LoadAddress(address, limits), bytes) << address;
      else EXPECT_NE(ErrorOf(address, limits).find("too large"), std::string::npos) << address;
    }
  }
}

}  // namespace
}  // namespace cl
