# Layers: every layer sees itself through an include root of its own, a folder in the build tree
# that holds only a link to that layer's source folder. Includes keep their full paths
# ("engine/core/world.h"), and a layer reaches another only through the targets it links, so an
# include that points up a layer does not compile. tools/layer_check names the rules in full.
function(sh_layer_root layer out)
  set(root "${CMAKE_BINARY_DIR}/layers/${layer}")
  if(NOT EXISTS "${root}/${layer}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${layer}" "${root}/${layer}" SYMBOLIC)
  endif()
  set(${out} "${root}" PARENT_SCOPE)
endfunction()

# A module is every .cpp under one folder of a layer; an empty folder gives an interface target so
# that dependants can link it before it has code (EXCLUDE leaves files out, such as main()). DEPS are what its headers need (PUBLIC);
# PRIVATE_DEPS are what only its sources use, the outside libraries behind its backends above all.
function(sh_module name dir)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  string(REGEX REPLACE "/.*" "" layer "${dir}")
  sh_layer_root(${layer} root)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
  foreach(x IN LISTS M_EXCLUDE)
    list(REMOVE_ITEM srcs "${PROJECT_SOURCE_DIR}/${x}")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC "${root}")
    target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${root}")
    target_link_libraries(${name} INTERFACE ${M_DEPS} ${M_PRIVATE_DEPS})
  endif()
endfunction()

# Text assets are compiled into the program so that a build can never run without them.
function(sh_embed_text target file resource_name)
  string(MAKE_C_IDENTIFIER "${resource_name}" ident)
  set(out "${CMAKE_BINARY_DIR}/embedded/${ident}.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DNAME=${resource_name} -DIDENT=${ident}
            -P "${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake"
    DEPENDS "${file}" "${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()
