# The programs made of the game library: the desktop host `covenclash` (the root CMakeLists.txt
# makes it depend on the asset target) and the JNI library.
add_executable(covenclash ${CMAKE_CURRENT_LIST_DIR}/desktopmain.cpp)
target_link_libraries(covenclash PRIVATE engine_desktop)
if(TARGET covengame)
  target_link_libraries(covenclash PRIVATE covengame)
endif()

# The game as a JNI library (libcovenclash_jni.so) for the Java side of the application; it runs
# on the headless renderer. Under the sanitizers its host preloads the shared sanitizer runtime.
if(TARGET covengame)
  add_library(covenclash_jni SHARED ${CMAKE_CURRENT_LIST_DIR}/jnimain.cpp)
  target_link_libraries(covenclash_jni PRIVATE covengame)
  set_target_properties(covenclash_jni PROPERTIES CXX_VISIBILITY_PRESET hidden)
  if(COVEN_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_link_options(covenclash_jni PRIVATE -shared-libasan)
  endif()
endif()
