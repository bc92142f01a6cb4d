# The browser build: the same targets as the desktop's, found in what tools/web_deps.sh built for
# WebAssembly (SH_WEB_PREFIX) and, for the header-only libraries, in Debian's installed headers.
set(SH_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH "Where tools/web_deps.sh installed")
if(NOT EXISTS "${SH_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No WebAssembly libraries in ${SH_WEB_PREFIX}: run tools/web_deps.sh first")
endif()

# The whole of /usr/include would shadow the WebAssembly C library, so only these are linked in.
set(SH_WEB_HEADERS "${CMAKE_BINARY_DIR}/header-links")
foreach(dir glm nlohmann CLI stb)
  if(NOT EXISTS "${SH_WEB_HEADERS}/${dir}")
    file(MAKE_DIRECTORY "${SH_WEB_HEADERS}")
    file(CREATE_LINK "/usr/include/${dir}" "${SH_WEB_HEADERS}/${dir}" SYMBOLIC)
  endif()
endforeach()

# The preference loader catches parse errors: exceptions must be on at compile and link. The
# browser's own exception handling costs nothing until something throws; -fexceptions instead sends
# every call that may throw through JavaScript, which made a frame half as slow again.
set(SH_WEB_EXCEPTIONS "-fwasm-exceptions" CACHE STRING "How the browser build throws: -fwasm-exceptions or -fexceptions")
add_compile_options(${SH_WEB_EXCEPTIONS})
add_link_options(${SH_WEB_EXCEPTIONS})
# Optimising across the game's files at the link takes a frame about a tenth off.
option(SH_WEB_LTO "Link-time optimisation of the game's own code in the browser build" ON)
if(SH_WEB_LTO)
  add_compile_options(-flto)
  add_link_options(-flto)
endif()

function(sh_web_library name)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${L_LIBS}")
endfunction()

set(_inc "${SH_WEB_PREFIX}/include")
set(_lib "${SH_WEB_PREFIX}/lib")
sh_web_library(SDL2::SDL2 INCLUDES "${_inc}/SDL2" LIBS "${_lib}/libSDL2.a")
sh_web_library(PkgConfig::SDL2_MIXER INCLUDES "${_inc}/SDL2" LIBS "${_lib}/libSDL2_mixer.a;SDL2::SDL2")
sh_web_library(PkgConfig::SDL2_TTF INCLUDES "${_inc}/SDL2"
               LIBS "${_lib}/libSDL2_ttf.a;${_lib}/libfreetype.a;SDL2::SDL2")
# WebGL 2 comes with the compiler's GL ES 3 headers.
sh_web_library(PkgConfig::EPOXY)
sh_web_library(Threads::Threads)
sh_web_library(glm::glm INCLUDES "${SH_WEB_HEADERS}")
sh_web_library(nlohmann_json::nlohmann_json INCLUDES "${SH_WEB_HEADERS}")
sh_web_library(CLI11::CLI11 INCLUDES "${SH_WEB_HEADERS}")
set(BULLET_INCLUDE_DIRS "${_inc}/bullet")
set(BULLET_LIBRARIES "${_lib}/libBulletDynamics.a;${_lib}/libBulletCollision.a;${_lib}/libLinearMath.a")
