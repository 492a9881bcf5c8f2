/*
 * Loads addresses from a local HTTP server and from temporary files, and checks either the bytes
 * returned or the wording of the error. Each HTTP test starts its own server, registers routes on
 * it and only then asks for their addresses. Failing loads go through one helper that turns the
 * exception into its message, so a test can search the text for the reason. The limits are set low
 * in most failure tests, so that a few kilobytes or a fraction of a second are enough to reach
 * them.
 */
#include <gtest/gtest.h>

#include "classlib/xml/AddressLoader.h"
#include "classlib/xml/XMLDocError.h"
#include "classlib/xml/XMLDocument.h"
#include "tests/classlib/TempDir.h"
#include "tests/classlib/xml/LocalHttpServer.h"

namespace cl {
namespace {

// Returns the message of a failed load. A load that succeeds gives "<no error>", which contains
// none of the expected reasons, so the caller's search fails. An exception of another type is not
// caught and fails the test itself.
std::string ErrorOf(const std::string& address, const AddressLimits& limits) {
  try {
    LoadAddress(address, limits);
  } catch (const EXMLDocError& error) {
    return error.what();
  }
  return "<no error>";
}

// A message a user reads: one sentence that names the address and ends in one full stop.
void ExpectOneSentenceNaming(const std::string& message, const std::string& address) {
  EXPECT_NE(message.find("\"" + address + "\""), std::string::npos) << "the message names the address: " << message;
  EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  // This one is an assertion because the last check reads the character at size - 2, which would
  // wrap around for a shorter message.
  ASSERT_GE(message.size(), 2u);
  EXPECT_EQ(message.back(), '.') << message;
  // The character before the final full stop may not be a space or another mark, so "too large.."
  // or "too large: ." would fail.
  EXPECT_EQ(std::string(" .!:").find(message[message.size() - 2]), std::string::npos) << message;
}

TEST(AddressLoader, FetchesOverHttpAndFollowsRedirects) {
  LocalHttpServer server;
  server.Serve("/feed", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Ok("<rss><channel/></rss>")});
  // The Location is a bare path, so the loader must resolve it against the address it asked for.
  server.Serve("/moved", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Status(301, "Location: /feed\r\n")});
  EXPECT_EQ(LoadAddress(server.Url("/feed")).bytes, "<rss><channel/></rss>");
  EXPECT_EQ(LoadAddress(server.Url("/moved")).bytes, "<rss><channel/></rss>");

  TXMLDocument doc;
  const std::string url = server.Url("/feed");
  // The address is plain ASCII, so widening it byte by byte gives correct UTF-16.
  doc.SetFileName(std::u16string(url.begin(), url.end()));
  doc.SetActive(true);
  EXPECT_EQ(doc.DocumentElement()->ChildNodes().First()->NodeName(), u"channel");
}

// Every server that sends too much holds its connection open afterwards: only the loader's own
// counting ends the transfer, however fast or slow the machine sends.
TEST(AddressLoader, EveryFailureEndsInAReadableReasonWithinTheLimits) {
  LocalHttpServer server;
  using B = LocalHttpServer::Behaviour;
  server.Serve("/gone", {B::Answer, LocalHttpServer::Status(404)});
  server.Serve("/loop", {B::Answer, LocalHttpServer::Status(302, "Location: /loop\r\n")});
  server.Serve("/silent", {B::NeverAnswer, ""});
  // The header promises 1025 bytes, one over the cap of 1024, but only the five of "<rss>" follow.
  // The refusal therefore has to come from the declared length and not from counting.
  server.Serve("/declared", {B::AnswerAndHold, "HTTP/1.1 200 OK\r\nContent-Length: 1025\r\n\r\n<rss>"});
  // Here no length is declared and 1025 bytes do arrive, so only counting them can show that the
  // cap is passed.
  server.Serve("/flood", {B::AnswerAndHold, LocalHttpServer::Unsized(std::string(1025, 'x'))});
  server.Serve("/big", {B::Answer, LocalHttpServer::Ok(std::string(4096, 'x'))});

  const struct {
    std::string address;
    // Only the silent server is meant to reach this limit, so it gets 1500 ms. The others have a
    // minute, which keeps a timeout from hiding the reason they should give.
    long totalTimeoutMs;
    std::string reason;
  } cases[] = {
      {server.Url("/gone"), 60000, "the server answered HTTP 404"},
      {server.Url("/loop"), 60000, "too many redirects"},
      {server.Url("/silent"), 1500, "did not answer in time"},
      {server.Url("/declared"), 60000, "too large"},
      {server.Url("/flood"), 60000, "too large"},
      {server.Url("/big"), 60000, "too large"},
      {"http://127.0.0.1:1/", 60000, "refused the connection"},
      {"https://127.0.0.1:" + std::to_string(server.Port()) + "/gone", 60000, "no secure connection could be made"},
      {"ftp://127.0.0.1/feed", 60000, "addresses starting \"ftp://\" are not supported"},
      {"Gopher://127.0.0.1/feed", 60000, "addresses starting \"gopher://\" are not supported"},
  };
  // The "Gopher" row expects the scheme in lower case within the reason, while the quoted address
  // must keep the spelling that was passed in.
  for (const auto& c : cases) {
    AddressLimits limits;
    limits.totalTimeoutMs = c.totalTimeoutMs;
    limits.maxBytes = 1024;
    const std::string error = ErrorOf(c.address, limits);
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.address << ": " << error;
    ExpectOneSentenceNaming(error, c.address);
  }
}

// A server that sends part of its answer and then nothing ends after the stall limit, long before the
// total limit; the reason says which limit it was.
TEST(AddressLoader, ATransferThatStallsEndsAfterTheStallLimit) {
  LocalHttpServer server;
  using B = LocalHttpServer::Behaviour;
  const struct {
    const char* path;
    std::string sent;
  } cases[] = {
      {"/headers", "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 100\r\n\r\n"},
      {"/part", "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 100\r\n\r\n<rss><channel>"},
      {"/unsized", LocalHttpServer::Unsized("<rss>")},
  };
  AddressLimits limits;
  limits.totalTimeoutMs = 30000;  // a stall that went unseen fails here, not in ten minutes
  // The limit is 300 ms, yet the message is expected to speak of 1 second.
  limits.stallTimeoutMs = 300;
  for (const auto& c : cases) {
    // The route must be in place before the request, since the server answers an unknown path with
    // 404.
    server.Serve(c.path, {B::AnswerAndHold, c.sent});
    EXPECT_NE(ErrorOf(server.Url(c.path), limits).find("the server sent nothing for 1 second."), std::string::npos)
        << c.path;
  }
}

TEST(AddressLoader, AResponseOverTheDefaultCapIsRefusedAsItArrives) {
  LocalHttpServer server;
  // The body is one byte over the default cap and has no declared length. The connection then
  // stays open, so the load cannot end by reaching the end of the response.
  server.Serve("/flood", {LocalHttpServer::Behaviour::AnswerAndHold,
                          LocalHttpServer::Unsized(std::string(AddressLimits{}.maxBytes + 1, 'x'))});
  EXPECT_NE(ErrorOf(server.Url("/flood"), AddressLimits{}).find("too large"), std::string::npos);
}

TEST(AddressLoader, FilesLoadWholeUpToTheCapByPathAndByFileUrl) {
  TempDir dir;
  AddressLimits limits;
  limits.maxBytes = 100000;
  // The sizes sit on the edges: nothing at all, exactly the cap of 100000, and one byte more.
  const struct {
    const char* name;
    std::size_t size;
    bool fits;
  } cases[] = {{"empty", 0, true}, {"several-reads", 100000, true}, {"one-byte-over", 100001, false}};
  for (const auto& c : cases) {
    std::string bytes(c.size, 'x');
    // Every 997th byte gets a letter that depends on its position: 'a' at 0, 'j' at 997 (997 % 26
    // is 9), 's' at 1994. A block that was lost, repeated or swapped would then show in the
    // comparison, which it might not in a run of equal bytes.
    for (std::size_t i = 0; i < bytes.size(); i += 997) bytes[i] = static_cast<char>('a' + i % 26);
    dir.Write(c.name, bytes);
    for (const std::string& address : {dir.File(c.name), "file://" + dir.File(c.name)}) {
      if (c.fits)
        EXPECT_EQ(LoadAddress(address, limits).bytes, bytes) << address;
      else
        EXPECT_NE(ErrorOf(address, limits).find("too large"), std::string::npos) << address;
    }
  }
}

}  // namespace
}  // namespace cl
