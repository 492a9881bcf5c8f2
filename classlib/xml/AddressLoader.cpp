/*
 * Fetches the bytes of a document from a plain path, a file URL or an HTTP address. LoadAddress
 * picks the way by scheme; LoadFile and LoadHttp both stop once the content exceeds the caller's
 * byte limit. During a transfer curl calls Collect and WatchProgress, which share one Download
 * record with LoadHttp and note there why they ended it. Failures of either way leave through Fail
 * as a DocumentError carrying the address, and only the HTTP way reports a charset.
 */
#include "classlib/xml/AddressLoader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "classlib/xml/CurlLibrary.h"
#include "classlib/xml/XMLDocError.h"

namespace cl {
namespace {

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  const std::size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

[[noreturn]] void Fail(const std::string& address, const std::string& reason) { throw DocumentError(address, reason); }

// The scheme of an address written "scheme://...", lower case; empty for a plain path.
std::string SchemeOf(const std::string& address) {
  const std::size_t end = address.find("://");
  if (end == std::string::npos || end == 0 || !std::isalpha(static_cast<unsigned char>(address[0]))) return "";
  std::string scheme;
  for (std::size_t i = 0; i < end; ++i) {
    const unsigned char c = static_cast<unsigned char>(address[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return "";
    scheme += static_cast<char>(std::tolower(c));
  }
  return scheme;
}

// The value of one hex digit in either case ("f" gives 15), or -1 for any other character, which
// PathOfFileUrl uses as its test.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// file://host/path and file:///path; only the local host is accepted.
std::string PathOfFileUrl(const std::string& address) {
  std::string rest = address.substr(7);
  if (StartsWithNoCase(rest, "localhost/")) rest = rest.substr(9);
  if (rest.empty() || rest[0] != '/') Fail(address, "only local files can be opened");
  std::string path;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // Decodes in a single pass: "%20" becomes 2 * 16 + 0 = 32, a space, and "%2541" becomes "%41",
    // not "A". A "%" without two hex digits after it stays as it is.
    if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 && HexValue(rest[i + 2]) >= 0) {
      path += static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
      i += 2;
    } else {
      path += rest[i];
    }
  }
  return path;
}

std::string LoadFile(const std::string& address, const std::string& path, std::size_t maxBytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(address, std::string("cannot open the file (") + std::strerror(errno) + ")");
  std::string bytes;
  // A regular file's size makes room once; the reading below still decides what there is.
  std::error_code unknown;
  const std::uintmax_t size = std::filesystem::file_size(path, unknown);
  // Capped, so a huge file doesn't reserve its full size before it is refused. If the size can't
  // be told, reading simply starts without a reservation.
  if (!unknown) bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes + 1)));
  char buffer[65536];
  // The last block is usually short, which makes read fail although bytes came; gcount keeps them.
  // A file of 70000 bytes gives 65536, then 4464, then 0, which ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Checked after each block, so the string never exceeds the limit by more than one buffer.
    // Exactly maxBytes is accepted.
    if (bytes.size() > maxBytes) Fail(address, "the document is too large");
  }
  if (in.bad()) Fail(address, "the file could not be read");
  return bytes;
}

// State shared by LoadHttp and the two callbacks. tooLarge and stalled record that a callback
// ended the transfer, which curl's own code wouldn't explain. lastProgress starts at construction,
// so waiting for the first byte counts towards the stall limit too.
struct Download {
  std::string bytes;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  std::chrono::milliseconds stallLimit{0};
  std::chrono::steady_clock::time_point lastProgress = std::chrono::steady_clock::now();
  curl_off_t received = 0;
  bool stalled = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto& download = *static_cast<Download*>(user);
  const std::size_t n = size * count;
  // Tested before appending, so the stored bytes never pass maxBytes.
  if (download.bytes.size() + n > download.maxBytes) {
    download.tooLarge = true;
    return 0;  // makes the transfer stop with CURLE_WRITE_ERROR
  }
  download.bytes.append(data, n);
  return n;
}

// Called at least once a second while the transfer runs; ends it when no byte came for the stall limit.
int WatchProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
  auto& download = *static_cast<Download*>(user);
  const auto now = std::chrono::steady_clock::now();
  // Any difference counts as progress, so a counter that starts again from a lower value also
  // resets the clock.
  if (received != download.received) {
    download.received = received;
    download.lastProgress = now;
    return 0;
  }
  // With a limit of 30000 ms and the last byte seen at second 10, the first call at or after
  // second 40 ends the transfer.
  download.stalled = now - download.lastProgress >= download.stallLimit;
  return download.stalled ? 1 : 0;  // non-zero ends the transfer with CURLE_ABORTED_BY_CALLBACK
}

std::string SecondsText(long ms) {
  // Rounds up: 1500 ms gives 2499 / 1000 = 2 seconds, and 1 ms still reads as 1 second rather than
  // 0.
  const long seconds = (ms + 999) / 1000;
  return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

// The library's own detail (TLS library codes and the like) means nothing to a user and is left out.
std::string ReasonOf(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: return "host not found";
    case CURLE_COULDNT_CONNECT: return "the server refused the connection";
    case CURLE_OPERATION_TIMEDOUT: return "the server did not answer in time";
    case CURLE_TOO_MANY_REDIRECTS: return "too many redirects";
    case CURLE_PEER_FAILED_VERIFICATION: return "the server's certificate is not trusted";
    case CURLE_UNSUPPORTED_PROTOCOL: return "a redirect led to an address that is neither http nor https";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT: return "no secure connection could be made with the server";
    case CURLE_GOT_NOTHING: return "the server closed the connection without answering";
    case CURLE_PARTIAL_FILE: return "the server closed the connection before the whole document came";
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return "the connection to the server broke off";
    // Curl() isn't null here, since LoadHttp checks it before any transfer can yield a code.
    default: return Curl()->EasyStrerror(code);
  }
}

// The charset parameter of a Content-Type value ("text/xml; charset=\"utf-8\""), or "".
std::string CharsetOf(const char* contentType) {
  if (!contentType) return "";
  const std::string type = contentType;
  std::size_t at = type.find(';');
  while (at != std::string::npos) {
    std::size_t name = at + 1;
    while (name < type.size() && (type[name] == ' ' || type[name] == '\t')) ++name;
    // Moves on to the next parameter before the test below, so that its continue advances the
    // loop; npos after the last parameter ends it.
    at = type.find(';', name);
    const std::string parameter = type.substr(name, at == std::string::npos ? std::string::npos : at - name);
    if (!StartsWithNoCase(parameter, "charset=")) continue;
    std::string value = parameter.substr(8);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    // Quotes come off only as a pair: the 7 characters "utf-8" with its quotes become the 5
    // between them. The value keeps its case.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return value;
  }
  return "";
}

FetchedDocument LoadHttp(const std::string& address, const AddressLimits& limits) {
  const CurlLibrary* library = Curl();
  if (!library) Fail(address, "the network library could not start");
  // The handle is released on every way out, including the exceptions thrown by Fail.
  std::unique_ptr<CURL, void (*)(CURL*)> curl(library->EasyInit(), library->EasyCleanup);
  if (!curl) Fail(address, "the network library could not start");
  Download download;
  download.maxBytes = limits.maxBytes;
  download.stallLimit = std::chrono::milliseconds(limits.stallTimeoutMs);
  CURL* c = curl.get();
  library->EasySetopt(c, CURLOPT_URL, address.c_str());
  library->EasySetopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // Applies to redirect targets as well, so a server can't lead the transfer to a file or another
  // protocol; curl then reports CURLE_UNSUPPORTED_PROTOCOL.
  library->EasySetopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  library->EasySetopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  library->EasySetopt(c, CURLOPT_MAXREDIRS, limits.maxRedirects);
  library->EasySetopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  library->EasySetopt(c, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  // Keeps curl from using signals for its timeouts, which matters in a program with several
  // threads.
  library->EasySetopt(c, CURLOPT_NOSIGNAL, 1L);
  library->EasySetopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 demands that the certificate names the host; VERIFYPEER alone checks only who issued it.
  library->EasySetopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  library->EasySetopt(c, CURLOPT_ACCEPT_ENCODING, "");
  library->EasySetopt(c, CURLOPT_USERAGENT, "Vesperine");
  // A declared length over the cap is refused with the headers; the bytes are counted as they come.
  library->EasySetopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  library->EasySetopt(c, CURLOPT_WRITEFUNCTION, Collect);
  library->EasySetopt(c, CURLOPT_WRITEDATA, &download);
  // Progress reporting is off by default, and without this line WatchProgress would never be
  // called and the stall limit would have no effect.
  library->EasySetopt(c, CURLOPT_NOPROGRESS, 0L);
  library->EasySetopt(c, CURLOPT_XFERINFOFUNCTION, WatchProgress);
  library->EasySetopt(c, CURLOPT_XFERINFODATA, &download);
  const CURLcode code = library->EasyPerform(c);
  // The callbacks' flags come before the general code test: a stop by Collect shows up only as a
  // write error, and one by WatchProgress only as an aborted callback.
  if (download.tooLarge || code == CURLE_FILESIZE_EXCEEDED) Fail(address, "the document is too large");
  if (download.stalled) Fail(address, "the server sent nothing for " + SecondsText(limits.stallTimeoutMs));
  if (code != CURLE_OK) Fail(address, ReasonOf(code));
  long status = 0;
  library->EasyGetinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // curl counts an error page as a successful transfer, so the status must be tested here. After
  // redirects it is that of the last answer.
  if (status < 200 || status > 299) Fail(address, "the server answered HTTP " + std::to_string(status));
  const char* contentType = nullptr;
  library->EasyGetinfo(c, CURLINFO_CONTENT_TYPE, &contentType);
  // The content type string belongs to the curl handle; CharsetOf copies what it needs before the
  // handle is released on return.
  return {std::move(download.bytes), CharsetOf(contentType)};
}

}  // namespace

FetchedDocument LoadAddress(const std::string& address, const AddressLimits& limits) {
  // There is no address to name in the message, so this throws EXMLDocError directly instead of
  // going through Fail.
  if (address.empty()) throw EXMLDocError("No document address was given.");
  const std::string scheme = SchemeOf(address);
  if (scheme == "http" || scheme == "https") return LoadHttp(address, limits);
  if (scheme == "file") return {LoadFile(address, PathOfFileUrl(address), limits.maxBytes), ""};
  if (scheme.empty()) return {LoadFile(address, address, limits.maxBytes), ""};
  // Fail never returns, so the function needs no return value here.
  Fail(address, "addresses starting \"" + scheme + "://\" are not supported (only http, https and file)");
}

}  // namespace cl
