# The page: web/index.html with the game's script, its WebAssembly and its packaged files beside it in
# build-web/page/, a folder that any static web host can serve as it is.
set(SH_PAGE_DIR "${CMAKE_BINARY_DIR}/page")
set(SH_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
add_executable(safe_hands app/main_web.cpp)
target_link_libraries(safe_hands PRIVATE sh_app)
set_target_properties(safe_hands PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SH_PAGE_DIR}" SUFFIX ".js")
target_link_options(
  safe_hands PRIVATE
  -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1 -lidbfs.js "-sEXPORTED_RUNTIME_METHODS=['FS']"
  # SDL's audio calls these library functions without declaring them (a file: their names start with $).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library_functions.txt"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js"
  # The team table and the texts are compiled in and the sounds synthesized: the font is the one file.
  "SHELL:--preload-file ${SH_FONT}@${SH_FONT}")
set_property(TARGET safe_hands APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/pre.js")
add_custom_command(
  OUTPUT "${SH_PAGE_DIR}/index.html"
  COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/web/index.html" "${SH_PAGE_DIR}/index.html"
  DEPENDS "${PROJECT_SOURCE_DIR}/web/index.html"
  VERBATIM)
add_custom_target(sh_web_page ALL DEPENDS "${SH_PAGE_DIR}/index.html")
add_subdirectory(bench/timing)
