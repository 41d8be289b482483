# The desktop side of the platform layer: the window conventions the program's windows are
# written for, real message boxes, the application that ends on an untrapped error, X11.
add_library(wm_platform_gui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/DesktopApplication.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopSeam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form.h
  ${CMAKE_CURRENT_LIST_DIR}/Label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Label.h
  ${CMAKE_CURRENT_LIST_DIR}/ProgramEnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Twips.cpp
)
target_include_directories(wm_platform_gui PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(wm_platform_gui PUBLIC wm_platform Qt6::Widgets PRIVATE X11::X11)
