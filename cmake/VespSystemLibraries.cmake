# System libraries the layers link, found with pkg-config. Tests, tools and benchmarks link them as
# shared objects. A program that sets the target property VESP_STATIC_SYSTEM_LIBRARIES links the
# archives of those named below instead: every shared object the loader maps, relocates and searches
# costs the start about a millisecond, and these brought twenty of them.
# harfbuzz has no archive here, so it, the freetype it hands faces to (one copy for both) and what they
# bring (zlib, libpng, glib) stay shared. The X libraries stay shared too: Xlib loads the cursor library
# at run time, which brings the shared Xlib and xcb, and two copies of them in one process part on
# whose error handler runs (the display going away then ended the program without its own handler).
find_package(PkgConfig REQUIRED)

set(VESP_STATIC_ARCHIVES
    xml2 icui18n icuuc icudata lzma sqlite3 pixman-1 jpeg fontconfig expat)

# Defines the interface target <name> for the pkg-config module <module>.
function(vesp_system_library name module)
  pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${module})
  set(static "")
  foreach(lib IN LISTS ${name}_STATIC_LIBRARIES)
    if(lib IN_LIST VESP_STATIC_ARCHIVES)
      find_library(VESP_ARCHIVE_${lib} NAMES lib${lib}.a REQUIRED)
      list(APPEND static ${VESP_ARCHIVE_${lib}})
    else()
      list(APPEND static ${lib})
    endif()
  endforeach()
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
  target_compile_options(${name} INTERFACE ${${name}_CFLAGS_OTHER})
  target_link_libraries(${name} INTERFACE
    "$<IF:$<BOOL:$<TARGET_PROPERTY:VESP_STATIC_SYSTEM_LIBRARIES>>,${static},PkgConfig::${name}>")
endfunction()

# Links <target>'s system libraries statically where they have archives, the C++ runtime and the
# compiler's support library too (no shared object that stays needs them), and drops every shared
# object it names but never calls.
function(vesp_link_system_libraries_statically target)
  set_target_properties(${target} PROPERTIES VESP_STATIC_SYSTEM_LIBRARIES ON)
  target_link_options(${target} PRIVATE -Wl,--as-needed -static-libstdc++ -static-libgcc)
endfunction()
