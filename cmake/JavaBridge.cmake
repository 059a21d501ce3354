# The game as a shared library a Java host loads (libbrindelle_jni.so: JNI_OnLoad, the native
# methods, host calls into static Java methods), and hosts/jvm, the small Java host that plays
# it in a real JVM as ctest tests. Built against the jni.h of the JDK whose javac is on the
# PATH (Debian's OpenJDK); without a JDK neither is built.
find_program(BRINDELLE_JAVAC javac)
if(NOT BRINDELLE_JAVAC)
  message(STATUS "No JDK (javac) found: the Java bridge and hosts/jvm are not built")
  return()
endif()
get_filename_component(javac_real ${BRINDELLE_JAVAC} REALPATH)
get_filename_component(jdk_bin ${javac_real} DIRECTORY)
get_filename_component(BRINDELLE_JDK ${jdk_bin} DIRECTORY)
if(NOT EXISTS ${BRINDELLE_JDK}/include/jni.h)
  message(STATUS "No jni.h in ${BRINDELLE_JDK}: the Java bridge and hosts/jvm are not built")
  return()
endif()

# ---- the shared library ------------------------------------------------------
set_target_properties(raw_pixels engine brindelle PROPERTIES POSITION_INDEPENDENT_CODE ON)
file(GLOB JAVA_BRIDGE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/jni/java/*.cpp)
add_library(brindelle_jni SHARED ${JAVA_BRIDGE_SOURCES})
target_include_directories(brindelle_jni PRIVATE ${BRINDELLE_JDK}/include ${BRINDELLE_JDK}/include/linux)
target_compile_options(brindelle_jni PRIVATE ${BRINDELLE_WARNINGS})
target_link_libraries(brindelle_jni PRIVATE brindelle)
# Only JNI_OnLoad and JNI_OnUnload are the library's face; the game and engine stay inside.
set_target_properties(brindelle_jni PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_link_options(brindelle_jni PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)

# ---- hosts/jvm ---------------------------------------------------------------
set(JVM_HOST_DIR ${CMAKE_BINARY_DIR}/hosts/jvm)
file(GLOB_RECURSE JVM_HOST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/hosts/jvm/*.java)
add_custom_command(OUTPUT ${JVM_HOST_DIR}/classes.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${JVM_HOST_DIR}/classes
  COMMAND ${BRINDELLE_JDK}/bin/javac -Xlint:all -Werror -d ${JVM_HOST_DIR}/classes ${JVM_HOST_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${JVM_HOST_DIR}/classes.stamp
  DEPENDS ${JVM_HOST_SOURCES}
  COMMENT "Compiling hosts/jvm"
  VERBATIM)
add_custom_target(jvm_host ALL DEPENDS ${JVM_HOST_DIR}/classes.stamp brindelle_jni)
if(TARGET art_pack)
  add_dependencies(jvm_host art_pack)
endif()

# Each case is its own JVM: the game is one per process, and the host's class names are read
# when the library loads. -Xcheck:jni checks every JNI call the bridge makes (pending
# exceptions, local references past their capacity, wrong types); any warning of it fails.
set(JVM_HOST_CASES PlaysFromTheSplashToTheBath WithoutPromotionPlaysTheSameAndOnlyLogs
  ThrowingHostMethodIsLoggedAndPlayGoesOn StrangeNativeCallsAreTurnedAway MissingRendererClassFailsTheLoad
  HostCallsLeaveNoLocalReferencesBehind)
set(JVM_CHECK_FAILURES "WARNING in native method" "WARNING: JNI local refs" "FATAL ERROR in native method"
  "ERROR: AddressSanitizer" "runtime error:")
set(JVM_ENVIRONMENT "")
if(BRINDELLE_SANITIZE)
  # The JVM is not built with the sanitizers: their runtimes go in first, the JVM keeps its own
  # SEGV handling (it uses faults for null checks and safepoints), and its own allocations,
  # never freed by design, are not counted as leaks.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so OUTPUT_VARIABLE asan_rt
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libubsan.so OUTPUT_VARIABLE ubsan_rt
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(JVM_ENVIRONMENT "LD_PRELOAD=${asan_rt}:${ubsan_rt}"
    "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0"
    "UBSAN_OPTIONS=print_stacktrace=1")
endif()
foreach(case ${JVM_HOST_CASES})
  add_test(NAME JvmHost.${case}
    COMMAND ${BRINDELLE_JDK}/bin/java -Xcheck:jni -XX:+UseSerialGC -Xshare:auto
      -Djava.library.path=$<TARGET_FILE_DIR:brindelle_jni> -cp ${JVM_HOST_DIR}/classes
      org.brindelle.test.JvmHostTest ${case} ${BRINDELLE_ASSET_DIR} ${JVM_HOST_DIR}/runs/${case}
      ${BRINDELLE_TRACKING_ID})
  set_tests_properties(JvmHost.${case} PROPERTIES TIMEOUT 120
    FAIL_REGULAR_EXPRESSION "${JVM_CHECK_FAILURES}" ENVIRONMENT "${JVM_ENVIRONMENT}")
endforeach()
