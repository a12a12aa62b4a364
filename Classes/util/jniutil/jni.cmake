# The Java bridge compiles against the JDK's jni.h (headers only: every JNI call goes through the
# Java VM's function table, so nothing links against the JDK). The browser build takes the same
# headers from the machine, outside its own root; its bridge has no VM and only logs.
find_path(COVEN_JNI_INCLUDE_DIR jni.h NO_CMAKE_FIND_ROOT_PATH
  HINTS $ENV{JAVA_HOME}/include /usr/lib/jvm/default-java/include
  PATHS /usr/lib/jvm/java-17-openjdk-amd64/include)
find_path(COVEN_JNI_MD_INCLUDE_DIR jni_md.h NO_CMAKE_FIND_ROOT_PATH HINTS ${COVEN_JNI_INCLUDE_DIR}/linux)
if(NOT COVEN_JNI_INCLUDE_DIR OR NOT COVEN_JNI_MD_INCLUDE_DIR)
  message(FATAL_ERROR "jni.h not found: install default-jdk-headless or set JAVA_HOME")
endif()
target_include_directories(covengame PUBLIC ${COVEN_JNI_INCLUDE_DIR} ${COVEN_JNI_MD_INCLUDE_DIR})
