#include "app/AppServices.h"

#include <cstdio>

#include "classlib/forms/Application.h"

namespace vesp {

TAppServices& AppServices() {
  static TAppServices services{
      // Until the class library has its input box, the prompt is answered as if cancelled.
      [](const cl::String& caption, const cl::String&, const cl::String& value) {
        std::fprintf(stderr, "%s: no input box available; using \"%s\"\n", caption.c_str(), value.c_str());
        return value;
      },
      [](int exitCode) { cl::Halt(exitCode); },
  };
  return services;
}

}  // namespace vesp
