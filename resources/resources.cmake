# wm_resources: the pictures and fonts compiled into the program, and loadResources() that
# makes them available. The pictures are committed outputs of tools/artwork; building the
# program only compiles them in and never runs the generator.
add_library(wm_resources STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Resources.h
  ${CMAKE_CURRENT_LIST_DIR}/wraithmoor.qrc)
set_target_properties(wm_resources PROPERTIES AUTORCC ON)
target_include_directories(wm_resources PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(wm_resources PUBLIC Qt6::Gui)
