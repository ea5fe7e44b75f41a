# The browser build: the whole game with the page platform, compiled by Emscripten into
# ironclick.js + ironclick.wasm, the assets (sprites, paths) packed into ironclick.data, and the
# page's own files (web/) and the DejaVu fonts copied beside them. Nothing is fetched.

# nlohmann-json (the test hook's dump) through a folder of links, as fmt and fast_float.
find_path(NLOHMANN_INCLUDE_DIR nlohmann/json.hpp REQUIRED NO_CMAKE_FIND_ROOT_PATH PATHS /usr/include)
file(CREATE_LINK ${NLOHMANN_INCLUDE_DIR}/nlohmann ${NUMBER_LIBS_INCLUDE}/nlohmann SYMBOLIC)

set(IRONCLICK_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are")
# pako, the zlib of the page (Debian's node-pako): its one file is served beside the game.
set(IRONCLICK_PAKO /usr/share/nodejs/pako/dist/pako.min.js CACHE FILEPATH "pako's browser file")
if(NOT EXISTS ${IRONCLICK_PAKO})
  message(FATAL_ERROR "no pako at ${IRONCLICK_PAKO}: install Debian's node-pako (./dev setup)")
endif()

file(GLOB_RECURSE WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX "/src/runtime/sdl/")
list(FILTER WEB_SOURCES EXCLUDE REGEX "/src/main\\.cpp$")
# The settings file's reader: the page has no services.ini and keeps the defaults.
list(FILTER WEB_SOURCES EXCLUDE REGEX "/src/runtime/service_settings\\.cpp$")
# The data and font search through /proc and fontconfig: the page has its own.
list(FILTER WEB_SOURCES EXCLUDE REGEX "/src/runtime/data_files\\.cpp$")
# zlib: the page packs with pako instead (page_zlib.cpp).
list(FILTER WEB_SOURCES EXCLUDE REGEX "/src/runtime/zlib_pack\\.cpp$")

set(WEB_OUT ${CMAKE_BINARY_DIR}/site)
add_executable(ironclick_web ${WEB_SOURCES})
set_target_properties(ironclick_web PROPERTIES OUTPUT_NAME ironclick SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${WEB_OUT})
target_include_directories(ironclick_web PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(ironclick_web PRIVATE IRONCLICK_DATADIR="" IRONCLICK_VERSION="${PROJECT_VERSION}")
target_link_libraries(ironclick_web PRIVATE number_libs)
set(WEB_LIBRARY ${CMAKE_SOURCE_DIR}/src/runtime/web/library_page.js)
target_link_options(ironclick_web PRIVATE
  "SHELL:--js-library ${WEB_LIBRARY}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s EXIT_RUNTIME=0"
  "SHELL:-s EXPORTED_FUNCTIONS=_main,_malloc,_free,_ironclick_dump,_ironclick_back,_ironclick_leave,_ironclick_back_again,_ironclick_saves_changed,_ironclick_pasted,_ironclick_copy,_ironclick_clipboard_refused"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF8ToString")
set_property(TARGET ironclick_web APPEND PROPERTY LINK_DEPENDS ${WEB_LIBRARY})
file(GLOB_RECURSE WEB_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET ironclick_web APPEND PROPERTY LINK_DEPENDS ${WEB_ASSETS})

# The page's files and the fonts; the service worker learns the build's files and a version
# made from their contents, so a new build replaces the cached one.
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
add_custom_command(TARGET ironclick_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/web -DOUT=${WEB_OUT} -DFONTS=${IRONCLICK_FONT_DIR} -DPAKO=${IRONCLICK_PAKO}
          -P ${CMAKE_SOURCE_DIR}/src/runtime/web/page_files.cmake
  VERBATIM)
