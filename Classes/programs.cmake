# The programs made of the game library: the desktop host `covenclash`.
add_executable(covenclash ${CMAKE_CURRENT_LIST_DIR}/desktopmain.cpp)
target_link_libraries(covenclash PRIVATE engine_desktop)
if(TARGET covengame)
  target_link_libraries(covenclash PRIVATE covengame)
endif()

# The asset folder is defined after this one; once every folder is read, the program is made to
# depend on it so building covenclash alone also brings Resources/ up to date.
function(coven_covenclash_needs_assets)
  if(TARGET assets)
    add_dependencies(covenclash assets)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL coven_covenclash_needs_assets)
