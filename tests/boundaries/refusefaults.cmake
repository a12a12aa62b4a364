# Builds a small tree under WORK in which each rule of CHECK is broken once, beside files that
# keep the rules, and passes when CHECK fails naming every broken line and none of the others.
file(REMOVE_RECURSE ${WORK})
set(faults
  "engine/scene/gamelayer.cpp|#include \"Classes/data/config.h\""
  "engine/core/director.cpp|#include \"gamepage/proplayer/proplayer.h\""
  "engine/base/reach.h|#include \"engine/../tools/assetgen/canvas.h\""
  "engine/scene/window.cpp|#include <SDL.h>"
  "Classes/util/pictures.cpp|#include <SDL_image.h>"
  "Classes/shell/screens.cpp|#include \"engine/render/sdl/sdlrenderer.h\""
  "Classes/data/coins.cpp|  center->PostNotification(\"kAddCoin\", 0);")
set(keeps
  "engine/render/sdl/backend.cpp|#include <SDL.h>"
  "engine/platform/desktop/host.cpp|#include <SDL.h>"
  "engine/scene/node.cpp|#include \"engine/base/ref.h\""
  "Classes/desktopmain.cpp|#include \"engine/platform/desktop/desktophost.h\""
  "Classes/data/diamonds.cpp|  center->PostNotification(notify::kAddCoin, 0);")
foreach(entry ${faults} ${keeps})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 path)
  list(GET parts 1 line)
  file(WRITE ${WORK}/${path} "// a line of the test tree\n${line}\n")
endforeach()
execute_process(COMMAND ${CHECK} ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "check-boundaries passed a tree that breaks its rules:\n${out}${err}")
endif()
foreach(entry ${faults})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 path)
  string(FIND "${out}" "check-boundaries: ${path}:2:" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "check-boundaries did not name ${path}:\n${out}")
  endif()
endforeach()
foreach(entry ${keeps})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 path)
  string(FIND "${out}" "${path}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "check-boundaries blamed ${path}, which keeps the rules:\n${out}")
  endif()
endforeach()
