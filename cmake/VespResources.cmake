# Program resources compiled into a target: vesp_embed_resources(target NAME file [NAME file ...]).
# Each file becomes an RCDATA resource of that name (found by TResourceStream); relative files are
# taken from the calling folder. The bytes are regenerated whenever a file changes. A static library
# that embeds resources makes everything linking it keep them (the registrations have no other
# reference).
set(VESP_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedResources.cmake)

function(vesp_embed_resources target)
  set(args ${ARGN})
  list(LENGTH args count)
  math(EXPR odd "${count} % 2")
  if(count EQUAL 0 OR odd)
    message(FATAL_ERROR "vesp_embed_resources(${target}): give NAME file pairs")
  endif()
  set(pairs "")
  set(files "")
  while(args)
    list(POP_FRONT args name file)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND pairs "${name}=${file}")
    list(APPEND files "${file}")
  endwhile()
  # A custom command would split a list argument; "|" carries the pairs through.
  string(REPLACE ";" "|" pairs "${pairs}")
  string(MAKE_C_IDENTIFIER "vesp_resources_${target}" anchor)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DANCHOR=${anchor} -DRESOURCES=${pairs} -P ${VESP_EMBED_SCRIPT}
    DEPENDS ${files} ${VESP_EMBED_SCRIPT}
    COMMENT "Embedding resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_link_options(${target} INTERFACE "LINKER:--undefined=${anchor}")
  endif()
endfunction()
