/*
 * Builds a FreeType library on the C heap with fixed rendering properties, and releases it on
 * destruction. If creation fails, Get returns null.
 */
#include "platform/gdi/text/FreeTypeLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_SYSTEM_H

#include <cstdlib>

namespace win {
namespace {

void* Allocate(FT_Memory, long size) { return std::malloc(static_cast<std::size_t>(size)); }
void Free(FT_Memory, void* block) { std::free(block); }
void* Reallocate(FT_Memory, long, long size, void* block) {
  return std::realloc(block, static_cast<std::size_t>(size));
}

// FreeType keeps this pointer for the library's whole life, so the record has static storage.
FT_MemoryRec_ g_memory{nullptr, Allocate, Free, Reallocate};

}  // namespace

FreeTypeLibrary::FreeTypeLibrary() {
  FT_Library library = nullptr;
  // FT_New_Library rather than FT_Init_FreeType: the latter takes settings from FREETYPE_PROPERTIES.
  if (FT_New_Library(&g_memory, &library) != 0) return;
  // A new library has no modules, and a property can be set only on a module already added.
  FT_Add_Default_Modules(library);
  FT_UInt interpreter = TT_INTERPRETER_VERSION_40;
  FT_Property_Set(library, "truetype", "interpreter-version", &interpreter);
  FT_Bool noDarkening = 1;
  FT_Property_Set(library, "autofitter", "no-stem-darkening", &noDarkening);
  m_library = library;
}

FreeTypeLibrary::~FreeTypeLibrary() {
  // FT_Done_FreeType would also try to free the memory record, which is not on the heap.
  if (m_library != nullptr) FT_Done_Library(m_library);
}

}  // namespace win
