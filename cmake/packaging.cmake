# `cmake --install` puts the program and its manual page under the prefix;
# `cpack -G DEB` builds the Debian package from the same install rules.
include(GNUInstallDirs)
install(TARGETS vexil RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES man/vexil.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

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
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS povray)
# dpkg-shlibdeps finds the C and C++ runtime libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
