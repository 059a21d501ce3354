# The web host: hosts/web on the game library and the engine (both defined in CMakeLists.txt,
# the engine with its engine/*/web/ backends), compiled with emscripten to WebAssembly (WebGL 1).
# Emscripten's ports download their sources at build time, so nothing here uses them: pictures,
# text, sound, settings and property lists go through the browser, everything else is the same
# code as the native build.
#
#   emcmake cmake -S . -B build-web -DBRINDELLE_WEB_ASSETS=build/assets
#
# The asset pack is the native build's (art/ needs cairo): it is packed into one file beside the
# page (assets.pack, listed in assets.json), which the page preloads.
set(BRINDELLE_WEB_ASSETS "" CACHE PATH "The generated asset pack (the native build's assets folder)")

# The page calls these from JavaScript: input, lifecycle, the native methods and the debug views.
set(WEB_EXPORTS _main _malloc _free _brindelle_touches_begin _brindelle_touches_move
  _brindelle_touches_end _brindelle_touches_cancel _brindelle_back_key _brindelle_enter_background
  _brindelle_enter_foreground _brindelle_surface_ready _brindelle_surface_resized _brindelle_native_saveShareCallback
  _brindelle_debug_state_json _brindelle_debug_scene_json _brindelle_debug_check
  _brindelle_debug_find_picture _brindelle_frame _brindelle_redraw)
list(JOIN WEB_EXPORTS "," WEB_EXPORT_LIST)

add_executable(brindelle_web hosts/web/main.cpp)
target_compile_options(brindelle_web PRIVATE ${BRINDELLE_WARNINGS})
target_link_libraries(brindelle_web PRIVATE brindelle)
set_target_properties(brindelle_web PROPERTIES OUTPUT_NAME brindelle SUFFIX ".js")
target_link_options(brindelle_web PRIVATE
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sMODULARIZE=1 -sEXPORT_NAME=Brindelle -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_FUNCTIONS=${WEB_EXPORT_LIST}"
  "-sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToUTF8,lengthBytesUTF8,addRunDependency,removeRunDependency")

# The page, its scripts and the asset pack beside the module. Emscripten runs on Python, so the
# packer does too.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(WEB_PAGE_FILES ${CMAKE_SOURCE_DIR}/hosts/web/index.html ${CMAKE_SOURCE_DIR}/hosts/web/web.js
  ${CMAKE_SOURCE_DIR}/engine/platform/web/preload.js)
# Run on every build (a second or so): the pictures may change without the module.
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_PAGE_FILES} ${CMAKE_BINARY_DIR}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/web_pack.py ${BRINDELLE_WEB_ASSETS} ${CMAKE_BINARY_DIR}
  DEPENDS brindelle_web
  VERBATIM)
