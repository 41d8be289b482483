# Puts the shipped data folder at DESTINATION unless a data folder is already there.
# It is copied under a temporary name first and renamed in one step, so a build that is
# stopped half-way never leaves a partial folder that would then be taken for the user's.
if(EXISTS "${DESTINATION}")
  return()
endif()
get_filename_component(parent "${DESTINATION}" DIRECTORY)
set(partial "${parent}/.partial-data-folder")
file(REMOVE_RECURSE "${partial}")
file(MAKE_DIRECTORY "${partial}")
file(GLOB shipped_files "${SHIPPED}/*")
file(COPY ${shipped_files} DESTINATION "${partial}")
file(RENAME "${partial}" "${DESTINATION}")
message(STATUS "Placed the data folder at ${DESTINATION}")
