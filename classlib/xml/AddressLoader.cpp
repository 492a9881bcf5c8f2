#include "classlib/xml/AddressLoader.h"

#include "classlib/xml/XMLDocError.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

namespace cl {
namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  const std::size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

[[noreturn]] void Fail(const std::string& address, const std::string& reason) {
  throw EXMLDocError("Could not load \"" + address + "\": " + reason);
}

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
  if (!unknown) bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes + 1)));
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > maxBytes) Fail(address, "the document is too large");
  }
  if (in.bad()) Fail(address, "the file could not be read");
  return bytes;
}

struct Download {
  std::string bytes;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto& download = *static_cast<Download*>(user);
  const std::size_t n = size * count;
  if (download.bytes.size() + n > download.maxBytes) {
    download.tooLarge = true;
    return 0;  // makes the transfer stop with CURLE_WRITE_ERROR
  }
  download.bytes.append(data, n);
  return n;
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string ReasonOf(CURLcode code, const char* detail) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: return "host not found";
    case CURLE_COULDNT_CONNECT: return "the server refused the connection";
    case CURLE_OPERATION_TIMEDOUT: return "the server did not answer in time";
    case CURLE_TOO_MANY_REDIRECTS: return "too many redirects";
    case CURLE_PEER_FAILED_VERIFICATION: return "the server's certificate is not trusted";
    case CURLE_UNSUPPORTED_PROTOCOL: return "the address uses an unsupported protocol";
    default: break;
  }
  std::string reason = curl_easy_strerror(code);
  if (detail && *detail) reason += std::string(" (") + detail + ")";
  return reason;
}

std::string LoadHttp(const std::string& address, const AddressLimits& limits) {
  InitCurlOnce();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) Fail(address, "the network library could not start");
  Download download;
  download.maxBytes = limits.maxBytes;
  char error[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, address.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(c, CURLOPT_USERAGENT, "Vesperine");
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &download);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
  const CURLcode code = curl_easy_perform(c);
  if (download.tooLarge || code == CURLE_FILESIZE_EXCEEDED) Fail(address, "the document is too large");
  if (code != CURLE_OK) Fail(address, ReasonOf(code, error));
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) Fail(address, "the server answered HTTP " + std::to_string(status));
  return std::move(download.bytes);
}

}  // namespace

std::string LoadAddress(const std::string& address, const AddressLimits& limits) {
  if (address.empty()) throw EXMLDocError("No document address was given");
  if (StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://"))
    return LoadHttp(address, limits);
  if (StartsWithNoCase(address, "file://")) return LoadFile(address, PathOfFileUrl(address), limits.maxBytes);
  return LoadFile(address, address, limits.maxBytes);
}

}  // namespace cl
