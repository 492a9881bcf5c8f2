#pragma once
// The text shaper's library, opened at its first use rather than by the loader before main: it and
// the libraries it brings were most of what the program mapped and relocated before it started.
// The font library's background load opens it beside the start.
#include <hb.h>

namespace win {

struct HarfBuzzCalls {
  decltype(&::hb_blob_create_from_file) hb_blob_create_from_file;
  decltype(&::hb_blob_destroy) hb_blob_destroy;
  decltype(&::hb_buffer_add_utf16) hb_buffer_add_utf16;
  decltype(&::hb_buffer_clear_contents) hb_buffer_clear_contents;
  decltype(&::hb_buffer_create) hb_buffer_create;
  decltype(&::hb_buffer_destroy) hb_buffer_destroy;
  decltype(&::hb_buffer_get_glyph_infos) hb_buffer_get_glyph_infos;
  decltype(&::hb_buffer_get_glyph_positions) hb_buffer_get_glyph_positions;
  decltype(&::hb_buffer_guess_segment_properties) hb_buffer_guess_segment_properties;
  decltype(&::hb_buffer_set_direction) hb_buffer_set_direction;
  decltype(&::hb_face_create) hb_face_create;
  decltype(&::hb_face_destroy) hb_face_destroy;
  decltype(&::hb_feature_from_string) hb_feature_from_string;
  decltype(&::hb_font_create) hb_font_create;
  decltype(&::hb_font_destroy) hb_font_destroy;
  decltype(&::hb_font_set_ppem) hb_font_set_ppem;
  decltype(&::hb_font_set_scale) hb_font_set_scale;
  decltype(&::hb_shape) hb_shape;
  decltype(&::hb_unicode_funcs_get_default) hb_unicode_funcs_get_default;
  decltype(&::hb_unicode_general_category) hb_unicode_general_category;
};

// Opens the library on the first call from any thread; throws std::runtime_error when it cannot be
// opened, as the loader would have refused to start the program.
const HarfBuzzCalls& HarfBuzz();

}  // namespace win
