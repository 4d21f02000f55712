# `cmake --install` puts the program, its manual page (compressed, as man
# reads it), the licence and the example answer files under the prefix;
# `cpack -G DEB` builds the Debian package from the same install rules, with
# the Debian copyright file in place of the licence and the Debian changelog.
include(GNUInstallDirs)
install(TARGETS vexil RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# gzip -9n: no name and no time stamp in the file, so every build makes the same bytes.
set(vexil_man_page ${CMAKE_CURRENT_BINARY_DIR}/vexil.1.gz)
add_custom_command(OUTPUT ${vexil_man_page}
  COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${PROJECT_SOURCE_DIR}/man/vexil.1 ${vexil_man_page}
  DEPENDS ${PROJECT_SOURCE_DIR}/man/vexil.1
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(vexil_man_page ALL DEPENDS ${vexil_man_page})
# The program preset builds the program alone; its install needs the page too.
add_dependencies(vexil vexil_man_page)
install(FILES ${vexil_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB vexil_examples CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.txt ${PROJECT_SOURCE_DIR}/examples/*.ini)
install(FILES ${vexil_examples} DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(DIRECTORY examples/own-scene DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

set(CPACK_PACKAGE_NAME vexil)
set(CPACK_PACKAGE_VENDOR "Vexil maintainers")
set(CPACK_PACKAGE_CONTACT "Vexil maintainers <vexil-bugs@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vexil asks a short series of questions on the console (tiles or box
arrays, sizes, counts, gap, names) and writes an include file, a
declarations file and a scene file in the version-1 scene language
of the POV-Ray ray tracer, or in that of POV-Ray 3.7.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
# The first Debian revision of the upstream version: vexil_0.1-1_amd64.deb.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS povray)
# dpkg-shlibdeps finds the C and C++ runtime libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# After the files are staged: the copyright file and the changelog (cmake/debian/).
set(CPACK_VEXIL_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/package-docs.cmake)
include(CPack)
