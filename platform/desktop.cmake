# The desktop side of the platform layer: the window conventions the program's windows are
# written for, real message boxes, the application that ends on an untrapped error, and the
# X11 calls. Every source under platform/ that wm_platform does not build belongs here.
file(GLOB_RECURSE wm_platform_gui_sources CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
get_target_property(wm_platform_core_sources wm_platform SOURCES)
foreach(core ${wm_platform_core_sources})
  list(REMOVE_ITEM wm_platform_gui_sources ${CMAKE_CURRENT_LIST_DIR}/${core})
endforeach()
add_library(wm_platform_gui STATIC ${wm_platform_gui_sources})
target_include_directories(wm_platform_gui PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(wm_platform_gui PUBLIC wm_platform Qt6::Widgets PRIVATE X11::X11 X11::xcb)
# The program's version numbers, as the about box shows them (platform/desktop/ProgramVersion.h).
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/desktop/ProgramVersion.cpp PROPERTIES COMPILE_DEFINITIONS
  "WM_VERSION_MAJOR=${PROJECT_VERSION_MAJOR};WM_VERSION_MINOR=${PROJECT_VERSION_MINOR};WM_VERSION_REVISION=${PROJECT_VERSION_PATCH}")
