# The programs made of the game library: the desktop host `covenclash`.
add_executable(covenclash ${CMAKE_CURRENT_LIST_DIR}/desktopmain.cpp)
target_link_libraries(covenclash PRIVATE engine_desktop)
if(TARGET covengame)
  target_link_libraries(covenclash PRIVATE covengame)
endif()
if(TARGET assets)
  add_dependencies(covenclash assets)
endif()
