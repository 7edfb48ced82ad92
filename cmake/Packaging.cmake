# What `cmake --install` puts beside the program, and the Debian package CPack makes of it:
#   cpack --config build/CPackConfig.cmake      ->  quorvale_<version>-<revision>_amd64.deb
# The version is the project's (top CMakeLists.txt); the release date stands beside it.

set(QUORVALE_HOMEPAGE "https://quorvale.org" CACHE STRING "The project's web page")
set(QUORVALE_MAINTAINER "Quorvale maintainers <maintainers@quorvale.org>" CACHE STRING
  "Name and address of the package's maintainer")
set(QUORVALE_APPSTREAM_ID org.quorvale.Quorvale)
set(QUORVALE_DEB_REVISION 1)
set(QUORVALE_DEB_VERSION ${PROJECT_VERSION}-${QUORVALE_DEB_REVISION})
execute_process(COMMAND date -u -R -d "${QUORVALE_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE QUORVALE_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

find_program(QUORVALE_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(QUORVALE_GZIP gzip REQUIRED)

set(_src ${PROJECT_SOURCE_DIR}/packaging)
set(_out ${PROJECT_BINARY_DIR}/packaging)
configure_file(${_src}/quorvale.metainfo.xml.in ${_out}/${QUORVALE_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(${_src}/copyright.in ${_out}/copyright @ONLY)
configure_file(${_src}/quorvale.1.in ${_out}/quorvale.1 @ONLY)
configure_file(${_src}/changelog.Debian.in ${_out}/changelog.Debian @ONLY)

# Debian keeps manual pages and changelogs gzipped at the highest level, without a time stamp.
set(_generated)
foreach(_file quorvale.1 changelog.Debian)
  add_custom_command(OUTPUT ${_out}/${_file}.gz
    COMMAND ${QUORVALE_GZIP} -9nkf ${_out}/${_file}
    # gzip gives the result its source's time, which would leave it out of date
    COMMAND ${CMAKE_COMMAND} -E touch ${_out}/${_file}.gz
    DEPENDS ${_out}/${_file} VERBATIM)
  list(APPEND _generated ${_out}/${_file}.gz)
endforeach()

# The icon in the hicolor sizes desktops ask for, rendered from the one SVG.
set(QUORVALE_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(_svg ${PROJECT_SOURCE_DIR}/resources/icons/quorvale.svg)
foreach(_size IN LISTS QUORVALE_ICON_SIZES)
  set(_png ${_out}/icons/${_size}x${_size}/quorvale.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_out}/icons/${_size}x${_size}
    COMMAND ${QUORVALE_RSVG_CONVERT} -w ${_size} -h ${_size} -o ${_png} ${_svg}
    DEPENDS ${_svg} VERBATIM)
  list(APPEND _generated ${_png})
  install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()
add_custom_target(quorvale_packaging_files ALL DEPENDS ${_generated})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(FILES ${PROJECT_SOURCE_DIR}/resources/quorvale.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${_out}/${QUORVALE_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_out}/quorvale.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_src}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quorvale)
install(FILES ${_out}/copyright ${_out}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvale)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvale)
set(CPACK_PACKAGE_VENDOR "Quorvale maintainers")
set(CPACK_PACKAGE_CONTACT "${QUORVALE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "household budget planner")
set(CPACK_PACKAGE_DESCRIPTION "Quorvale plans one calendar year of monthly household spending: the income
items you list give the monthly allowance, up to 50 expense categories get
monthly budgets until nothing is left unassigned, and then you record
expenses month by month. A summary shows budget, spent and balance per
category with an over- or under-run verdict and a bar graph. Reports print on
the system printer or to PDF, a finished period can be archived and viewed
read-only, a password can lock the program, and six financial calculators
help with planning.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUORVALE_DEB_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORVALE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program needs are read off the binary by dpkg-shlibdeps. The windows
# ask for Arial, whose metric stand-in is in fonts-liberation2; no library can tell that.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)
include(CPack)
