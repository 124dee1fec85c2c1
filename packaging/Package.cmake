# What `cmake --install` puts where, and the Debian package made of it by CPack (scripts/package):
# the game in games/, its desktop entry, AppStream metainfo, manual page and icons under share/. The
# icons and the manual page are made at build time by the game itself (`zentoria icon`, `zentoria man`).
set(ZENTORIA_APP_ID org.zentoria.Zentoria)
# The freedesktop icon theme's sizes, from the smallest menu entry to a large launcher.
set(ZENTORIA_ICON_SIZES 16 22 24 32 48 64 128 256 512)

set(icons_dir ${CMAKE_BINARY_DIR}/icons)
set(made)
foreach(size IN LISTS ZENTORIA_ICON_SIZES)
  set(png ${icons_dir}/${size}x${size}/apps/${ZENTORIA_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icons_dir}/${size}x${size}/apps
    COMMAND zentoria icon --size ${size} --out ${png}
    DEPENDS zentoria VERBATIM)
  list(APPEND made ${png})
endforeach()
set(man_page ${CMAKE_BINARY_DIR}/man/zentoria.6)
add_custom_command(OUTPUT ${man_page}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND zentoria man --out ${man_page}
  COMMAND gzip -9nf ${man_page}
  DEPENDS zentoria VERBATIM)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${ZENTORIA_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/${ZENTORIA_APP_ID}.metainfo.xml @ONLY)
add_custom_target(zentoria_desktop_files ALL DEPENDS ${made} ${man_page}.gz)

install(TARGETS zentoria RUNTIME DESTINATION games)
install(FILES packaging/${ZENTORIA_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/${ZENTORIA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${man_page}.gz DESTINATION share/man/man6)
install(DIRECTORY ${icons_dir}/ DESTINATION share/icons/hicolor)
install(FILES README.md DESTINATION share/doc/zentoria)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentoria)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle game: run the electricity network of four regions")
set(CPACK_PACKAGE_DESCRIPTION "Zentoria is an idle management game in which you run an electricity
network. A power plant, levelled from 1 to 100, feeds four regions whose
houses light up one by one as production grows; the income buys the next
level and, once a region is lit, the next region. Boost the car stations
and the train, keep the cables from burning and the thieves from the poles.")
set(CPACK_PACKAGE_CONTACT "The Zentoria developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # zentoria_<version>_<arch>.deb
# The libraries' packages from what the executable links (SDL2, cairo, OpenSSL's libcrypto, ...), and
# the font the game draws its text with, which it opens by path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
