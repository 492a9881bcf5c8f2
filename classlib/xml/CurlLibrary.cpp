/*
 * Opens libcurl at run time and hands out one table of its functions, the same table or the same
 * null for the whole program.
 */
#include "classlib/xml/CurlLibrary.h"

#include <memory>

#include <dlfcn.h>

namespace cl {
namespace {

template <typename Fn>
bool Find(void* library, const char* name, Fn& fn) {
  // The address takes whatever type the caller's pointer has, so each field must match libcurl's
  // real signature.
  fn = reinterpret_cast<Fn>(dlsym(library, name));
  return fn != nullptr;
}

std::unique_ptr<CurlLibrary> Open() {
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  auto curl = std::make_unique<CurlLibrary>();
  CURLcode (*globalInit)(long) = nullptr;
  // The chain stops at the first missing name, so globalInit is called only once every pointer is
  // set.
  const bool complete =
      Find(library, "curl_global_init", globalInit) && Find(library, "curl_easy_init", curl->EasyInit) &&
      Find(library, "curl_easy_cleanup", curl->EasyCleanup) && Find(library, "curl_easy_setopt", curl->EasySetopt) &&
      Find(library, "curl_easy_perform", curl->EasyPerform) && Find(library, "curl_easy_getinfo", curl->EasyGetinfo) &&
      Find(library, "curl_easy_strerror", curl->EasyStrerror);
  // The library stays loaded for the rest of the program, as a linked one would.
  if (!complete || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
  return curl;
}

}  // namespace

const CurlLibrary* Curl() {
  // A failed open is kept as null too and is not tried again.
  static const std::unique_ptr<CurlLibrary> curl = Open();
  return curl.get();
}

}  // namespace cl
