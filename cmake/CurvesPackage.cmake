# The Debian package and the tarball of the installed programs and manual
# pages: `cmake --workflow --preset package`, or cpack in a build directory,
# leaves curves_<version>_<architecture>.deb and curves-<version>-Linux.tar.gz
# there.

# The package's description is the opening paragraph of the README, in its
# lines.
file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
string(REGEX MATCH "\n\n([^#\n][^\n]*\n)+" opening "${readme}")
string(STRIP "${opening}" opening)

set(CPACK_PACKAGE_NAME curves)
set(CPACK_PACKAGE_VENDOR "The curves developers")
set(CPACK_PACKAGE_CONTACT "The curves developers <curves@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "console programs for computer-aided design of cubic curves")
set(CPACK_PACKAGE_DESCRIPTION "${opening}")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
