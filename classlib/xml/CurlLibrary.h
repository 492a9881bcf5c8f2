#pragma once
// The network library, opened when the first web address is fetched rather than when the program
// starts: it brings two dozen libraries of its own (TLS, Kerberos, LDAP and more), and loading them
// took a large share of the start in the dynamic loader.
#include <curl/curl.h>

namespace cl {

struct CurlLibrary {
  CURL* (*EasyInit)();
  void (*EasyCleanup)(CURL*);
  CURLcode (*EasySetopt)(CURL*, CURLoption, ...);
  CURLcode (*EasyPerform)(CURL*);
  CURLcode (*EasyGetinfo)(CURL*, CURLINFO, ...);
  const char* (*EasyStrerror)(CURLcode);
};

// The library, opened and set up once; null when it cannot be opened.
const CurlLibrary* Curl();

}  // namespace cl
