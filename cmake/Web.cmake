# The web host: hosts/web on the game library and the engine (both defined in CMakeLists.txt,
# the engine with its engine/*/web/ backends), compiled with emscripten to WebAssembly (WebGL 1).
# Emscripten's ports download their sources at build time, so nothing here uses them: pictures,
# text, sound, settings and property lists go through the browser, everything else is the same
# code as the native build.
#
#   emcmake cmake -S . -B build-web -DBRINDELLE_WEB_ASSETS=build/assets
#
# The asset pack is the native build's (art/ needs cairo, art/web libwebp): cmake/web_pack.py
# packs it beside the page into a first pack and one per scene, listed in index.json.
set(BRINDELLE_WEB_ASSETS "" CACHE PATH "The generated asset pack (the native build's assets folder)")

# The page calls these from JavaScript: input, lifecycle, the native methods and the debug views.
set(WEB_EXPORTS _main _malloc _free _brindelle_touches_begin _brindelle_touches_move
  _brindelle_touches_end _brindelle_touches_cancel _brindelle_back_key _brindelle_enter_background
  _brindelle_enter_foreground _brindelle_surface_ready _brindelle_surface_resized _brindelle_native_saveShareCallback
  _brindelle_debug_state_json _brindelle_debug_scene_json _brindelle_debug_check
  _brindelle_debug_find_picture _brindelle_frame _brindelle_redraw _brindelle_open_scene)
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

# The page, its scripts, the service worker, the app manifest and icons, and the packs beside
# the module. Emscripten runs on Python, so the packer does too. It reads the native build: the
# art pack, its WebP pictures (art/web) and the headless host, which tells it the road.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
get_filename_component(WEB_NATIVE_BUILD ${BRINDELLE_WEB_ASSETS} DIRECTORY)
set(WEB_PAGE_FILES ${CMAKE_SOURCE_DIR}/hosts/web/index.html ${CMAKE_SOURCE_DIR}/hosts/web/web.js
  ${CMAKE_SOURCE_DIR}/hosts/web/sw.js ${CMAKE_SOURCE_DIR}/hosts/web/manifest.webmanifest
  ${CMAKE_SOURCE_DIR}/engine/platform/web/preload.js
  ${WEB_NATIVE_BUILD}/web-pictures/icon-192.png ${WEB_NATIVE_BUILD}/web-pictures/icon-512.png)
# Run on every build: the pictures may change without the module (the packer returns at once
# when nothing it reads has changed). The first screens are those before the bath.
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_PAGE_FILES} ${CMAKE_BINARY_DIR}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/web_pack.py ${BRINDELLE_WEB_ASSETS}
    ${WEB_NATIVE_BUILD}/web-pictures ${WEB_NATIVE_BUILD}/brindelle_headless BathView ${CMAKE_BINARY_DIR}
  DEPENDS brindelle_web
  VERBATIM)
