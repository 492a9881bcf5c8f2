/*
 * Opens HarfBuzz at run time and fills a table of its functions by symbol name, which callers use
 * in place of linked calls. The table is built once, and is complete or not handed out at all.
 */
#include "platform/gdi/text/HarfBuzz.h"

#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace win {
namespace {

template <typename Function>
void Bind(void* library, const char* name, Function& call) {
  void* symbol = dlsym(library, name);
  if (symbol == nullptr) throw std::runtime_error(std::string("the text shaper's library lacks ") + name);
  call = reinterpret_cast<Function>(symbol);
}

// Kept open for the life of the process.
HarfBuzzCalls Open() {
  void* library = dlopen("libharfbuzz.so.0", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) throw std::runtime_error(dlerror());
  HarfBuzzCalls calls{};
// One token gives both the symbol's name and the member, so they cannot differ. A member added to
// HarfBuzzCalls needs its own line here, or it stays null.
#define VESP_BIND(name) Bind(library, #name, calls.name)
  VESP_BIND(hb_blob_create_from_file);
  VESP_BIND(hb_blob_destroy);
  VESP_BIND(hb_buffer_add_utf16);
  VESP_BIND(hb_buffer_clear_contents);
  VESP_BIND(hb_buffer_create);
  VESP_BIND(hb_buffer_destroy);
  VESP_BIND(hb_buffer_get_glyph_infos);
  VESP_BIND(hb_buffer_get_glyph_positions);
  VESP_BIND(hb_buffer_guess_segment_properties);
  VESP_BIND(hb_buffer_set_direction);
  VESP_BIND(hb_face_create);
  VESP_BIND(hb_face_destroy);
  VESP_BIND(hb_feature_from_string);
  VESP_BIND(hb_font_create);
  VESP_BIND(hb_font_destroy);
  VESP_BIND(hb_font_set_ppem);
  VESP_BIND(hb_font_set_scale);
  VESP_BIND(hb_shape);
  VESP_BIND(hb_unicode_funcs_get_default);
  VESP_BIND(hb_unicode_general_category);
#undef VESP_BIND
  return calls;
}

}  // namespace

const HarfBuzzCalls& HarfBuzz() {
  // Initialisation of a local static is thread-safe, and if Open throws, the next call tries
  // again.
  static const HarfBuzzCalls calls = Open();
  return calls;
}

}  // namespace win
