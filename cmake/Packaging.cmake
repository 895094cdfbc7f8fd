# The Debian package, made by `cpack -G DEB` in a Release build: the two
# programs and what data/ installs beside them.

set(CPACK_PACKAGE_NAME tolvane)
set(CPACK_PACKAGE_VENDOR "The Tolvane developers")
set(CPACK_PACKAGE_CONTACT "The Tolvane developers <tolvane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for the geometry of a circular arc")
# The long description as Debian shows it: lines under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "Tolvane solves a circular arc from two of its five quantities: the angle,
the arc length, the radius, the chord and the versine. Tick two in its small
window, type their values and press Calc to get the other three. Lengths are
decimal numbers or US feet, inches and fractions of an inch (100-10 5/16).
Its Layout window shows the curve data, a drawing of the arc to scale and
tables of ordinates and stakeout stations, to copy, save or print. The
command line tolvane-calc solves arcs for scripts and many at once, with the
same curve data, tables and drawing.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripNotes.cmake)
# Whatever the umask of whoever builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_NAME tolvane)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages, from what the programs link (dpkg-shlibdeps) ...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ... and the font whose metrics the window's fixed layout is drawn for: it
# asks for Arial, and Liberation Sans has Arial's metrics.
if(TOLVANE_BUILD_APP)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
endif()

include(CPack)
