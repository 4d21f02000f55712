# Run by cpack once the files are staged, before the package is built: puts
# the Debian copyright file (machine-readable, with the licence's text) in
# place of LICENSE, the Debian changelog, compressed, beside it, and the
# package's lintian overrides where lintian looks for them.
set(doc "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
set(source "${CPACK_VEXIL_SOURCE_DIR}")
if(NOT EXISTS "${doc}/LICENSE")
  message(FATAL_ERROR "the staged files hold no ${doc}/LICENSE")
endif()

# The licence's text below its name, each line indented by one blank and an
# empty line written as " .", as the copyright format wants it. Its first
# lines (the title and the copyright line) are said by the fields above it.
file(STRINGS "${source}/LICENSE" licence_lines)
set(licence_text "")
set(in_text FALSE)
foreach(line IN LISTS licence_lines)
  if(line MATCHES "^Permission is hereby granted")
    set(in_text TRUE)
  endif()
  if(NOT in_text)
    continue()
  endif()
  if(line STREQUAL "")
    string(APPEND licence_text " .\n")
  else()
    string(APPEND licence_text " ${line}\n")
  endif()
endforeach()
file(WRITE "${doc}/copyright"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: vexil
Upstream-Contact: ${CPACK_PACKAGE_CONTACT}

Files: *
Copyright: 2026 the Vexil authors
License: Expat
${licence_text}")
file(REMOVE "${doc}/LICENSE")

execute_process(COMMAND gzip -9n -c "${source}/cmake/debian/changelog"
                OUTPUT_FILE "${doc}/changelog.Debian.gz" RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
  message(FATAL_ERROR "gzip failed on the changelog: ${gzip_result}")
endif()

file(MAKE_DIRECTORY "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides")
configure_file("${source}/cmake/debian/lintian-overrides"
               "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides/vexil" COPYONLY)
