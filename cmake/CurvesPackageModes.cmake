# Run by cpack twice, so that no mode in the package depends on the umask
# of whoever builds it:
#  - before it packages (CPACK_PRE_BUILD_SCRIPTS): every directory it has
#    staged becomes rwxr-xr-x; the installed files have their modes already;
#  - after (CPACK_POST_BUILD_SCRIPTS): the members of each .deb, an ar
#    archive, which cpack writes with the modes of the files it made them
#    from, become rw-r--r--, as dpkg-deb writes them. An ar member's header
#    is 60 bytes of text; its mode, in octal, is the 8 bytes at 40.
if(NOT CPACK_PACKAGE_FILES)
  file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
  foreach(path IN LISTS staged)
    if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
      file(CHMOD "${path}" PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
  endforeach()
  return()
endif()

set(member_mode "${CPACK_TOPLEVEL_DIRECTORY}/ar-member-mode")
file(WRITE "${member_mode}" "100644  ")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE "${package}" package_size)
  set(offset 8)
  while(offset LESS package_size)
    file(READ "${package}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    math(EXPR mode_offset "${offset} + 40")
    execute_process(COMMAND dd "of=${package}" bs=1 seek=${mode_offset} conv=notrunc status=none
      INPUT_FILE "${member_mode}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "could not set the mode of a member of ${package}")
    endif()
    math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
