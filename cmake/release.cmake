# What a desktop and a packager need beside the game: the desktop entry, the AppStream
# metainfo (its releases read from NEWS), the icons, the manual page, the licence and the
# notices, and the Debian package that CPack makes of them all (./dev package).

set(IRONCLICK_APP_ID org.ironclick.Ironclick)
target_compile_definitions(ironclick PRIVATE IRONCLICK_APP_ID="${IRONCLICK_APP_ID}")  # the window's class
set(IRONCLICK_HOMEPAGE "https://ironclick.org" CACHE STRING "The game's home page, also the base of the screenshots' addresses")

set(IRONCLICK_MAINTAINER "The Ironclick developers <developers@ironclick.org>")

# One changelog line's text wrapped at 76 columns, as "  * first" and "    next" lines.
function(ironclick_wrap text out)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE " " ";" words "${text}")
  set(result "")
  set(line "  *")
  foreach(word IN LISTS words)
    string(REPLACE "<semicolon>" ";" probe "${line} ${word}")
    string(LENGTH "${probe}" n)
    if(n GREATER 76 AND NOT line STREQUAL "  *" AND NOT line STREQUAL "   ")
      string(APPEND result "${line}\n")
      set(line "   ")
    endif()
    string(APPEND line " ${word}")
  endforeach()
  string(REPLACE "<semicolon>" ";" result "${result}${line}\n")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# NEWS: a heading "Ironclick X.Y.Z (YYYY-MM-DD)" per release, underlined, then a paragraph and
# "- " items, each on one line. Every release becomes a <release> of the metainfo with its
# description, and an entry of the Debian changelog.
function(ironclick_releases news xml_out changelog_out)
  file(STRINGS ${news} lines ENCODING UTF-8)
  set(xml "")
  set(deb "")
  set(open "")
  set(deb_close "")
  set(list OFF)
  foreach(line IN LISTS lines)
    set(plain "${line}")
    string(REPLACE "&" "&amp;" line "${line}")
    string(REPLACE "<" "&lt;" line "${line}")
    string(REPLACE ">" "&gt;" line "${line}")
    if(line MATCHES "^Ironclick ([0-9][0-9.]*) \\(([0-9-]+)\\)$")
      set(version ${CMAKE_MATCH_1})
      set(date ${CMAKE_MATCH_2})
      if(NOT IRONCLICK_RELEASE_DATE)
        set(IRONCLICK_RELEASE_DATE ${date} PARENT_SCOPE)
        set(IRONCLICK_RELEASE_DATE ${date})
        if(NOT version STREQUAL PROJECT_VERSION)
          message(FATAL_ERROR "NEWS begins with ${version}, the project is ${PROJECT_VERSION}")
        endif()
      endif()
      if(list)
        string(APPEND xml "        </ul>\n")
        set(list OFF)
      endif()
      string(APPEND xml "${open}")
      string(APPEND xml "    <release version=\"${version}\" date=\"${date}\">\n      <description>\n")
      set(open "      </description>\n    </release>\n")
      execute_process(COMMAND date -R -u -d "${date} 12:00" OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE)
      string(APPEND deb "${deb_close}ironclick (${version}) unstable; urgency=medium\n\n")
      set(deb_close "\n -- ${IRONCLICK_MAINTAINER}  ${stamp}\n\n")
    elseif(line MATCHES "^- (.*)$")
      if(NOT list)
        string(APPEND xml "        <ul>\n")
        set(list ON)
      endif()
      string(APPEND xml "          <li>${CMAKE_MATCH_1}</li>\n")
      string(SUBSTRING "${plain}" 2 -1 item)
      ironclick_wrap("${item}" wrapped)
      string(APPEND deb "${wrapped}")
    elseif(line MATCHES "^[^=\t ]" AND NOT open STREQUAL "")
      if(list)
        string(APPEND xml "        </ul>\n")
        set(list OFF)
      endif()
      string(APPEND xml "        <p>${line}</p>\n")
      ironclick_wrap("${plain}" wrapped)
      string(APPEND deb "${wrapped}")
    endif()
  endforeach()
  if(list)
    string(APPEND xml "        </ul>\n")
  endif()
  string(APPEND xml "${open}")
  string(REGEX REPLACE "\n$" "" xml "${xml}")
  string(REGEX REPLACE "\n\n$" "\n" deb "${deb}${deb_close}")
  set(${xml_out} "${xml}" PARENT_SCOPE)
  set(${changelog_out} "${deb}" PARENT_SCOPE)
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/NEWS)
ironclick_releases(${CMAKE_SOURCE_DIR}/NEWS IRONCLICK_RELEASES IRONCLICK_CHANGELOG)
set(DESKTOP_OUT ${CMAKE_BINARY_DIR}/desktop)
file(WRITE ${DESKTOP_OUT}/changelog "${IRONCLICK_CHANGELOG}")
configure_file(desktop/${IRONCLICK_APP_ID}.metainfo.xml.in ${DESKTOP_OUT}/${IRONCLICK_APP_ID}.metainfo.xml @ONLY)

# The icon's PNG sizes, drawn from the same SVG with the game's own SVG loader.
add_executable(icon_png tools/icon_png.c)
target_link_libraries(icon_png PRIVATE PkgConfig::SDL2)
set(ICON_SVG ${CMAKE_SOURCE_DIR}/assets/icon.svg)
set(ICON_PNGS "")
foreach(size 64 128 256 512)
  set(png ${DESKTOP_OUT}/icons/${size}x${size}/${IRONCLICK_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DESKTOP_OUT}/icons/${size}x${size}
    COMMAND icon_png ${ICON_SVG} ${png} ${size}
    DEPENDS icon_png ${ICON_SVG} VERBATIM)
  list(APPEND ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# The manual page, dated by the newest release, compressed as the system keeps them.
configure_file(desktop/ironclick.6.in ${DESKTOP_OUT}/ironclick.6 @ONLY)
set(MAN_GZ ${DESKTOP_OUT}/ironclick.6.gz)
add_custom_command(OUTPUT ${MAN_GZ}
  COMMAND gzip -9 -n -c ${DESKTOP_OUT}/ironclick.6 > ${MAN_GZ}
  DEPENDS ${DESKTOP_OUT}/ironclick.6 VERBATIM)
# The Debian changelog, made from NEWS, compressed as the system keeps them.
set(CHANGELOG_GZ ${DESKTOP_OUT}/changelog.gz)
add_custom_command(OUTPUT ${CHANGELOG_GZ}
  COMMAND gzip -9 -n -c ${DESKTOP_OUT}/changelog > ${CHANGELOG_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/NEWS VERBATIM)
add_custom_target(desktop_files ALL DEPENDS ${ICON_PNGS} ${MAN_GZ} ${CHANGELOG_GZ})

install(FILES desktop/${IRONCLICK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DESKTOP_OUT}/${IRONCLICK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${IRONCLICK_APP_ID}.svg)
install(FILES ${ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/ironclick)
install(FILES ${MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES LICENSE NOTICES NEWS desktop/copyright ${CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package. Its dependencies come from the shared libraries the game links, and
# the fonts it draws with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ironclick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Ironclick developers")
set(CPACK_PACKAGE_CONTACT ${IRONCLICK_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle clicker game about bodybuilding")
set(CPACK_PACKAGE_DESCRIPTION "Tap the biceps to earn Gains, buy equipment, groceries and a gym,
claim Pemo Angels by ascending, catch bonus angels and win tapping fights.
Every picture and every sound is the game's own.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${IRONCLICK_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
