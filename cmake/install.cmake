# Where `make install` (cmake --install) puts the programs, and the Debian package made from the same
# layout (`make package`, CPack).
#
#   bin/zepgraph, bin/zepbatch           the programs
#   lib/<multiarch>/zepgraph/            libzepdll.so and libzepplatform.so, private to the programs
#                                        (lib/zepgraph/ where the system names no multiarch folder);
#                                        zepbatch-qpa/platforms/ below it, a link to Qt's offscreen plugin
#   share/zepgraph/help/                 the help pages that F1 shows, the English ones in en/
#   share/zepgraph/translations/         the compiled translations of the interface (.qm)
#   share/zepgraph/templates/            the starting graphs of the template command
#   share/doc/zepgraph/, .../examples/   the manuals, the example graphs and data, the copyright
#                                        file and the changelog
#   share/man/man1/                      zepgraph.1.gz, zepbatch.1.gz
#   share/applications, icons, mime, metainfo   the desktop entry, icons, file type, AppStream data
#   share/fontconfig/conf.avail/         the aliases of the Windows face names (30-zepgraph-faces.conf),
#                                        linked from the directory of rules the system's fontconfig
#                                        reads (ZEP_FONTCONFIG_CONFD, /etc/fonts/conf.d)
#
# The programs find the libraries through a RUNPATH relative to themselves, so the installed tree works
# wherever it is put (DESTDIR, another PREFIX). The program's own search for libzepdll.so still tries
# the file beside the program first.
# Private libraries in a folder of their own below the multiarch one, as Debian keeps them: no
# ldconfig run is needed for them (and the package calls none).
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(ZEP_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/zepgraph)
else()
  set(ZEP_INSTALL_LIBDIR lib/zepgraph)
endif()
# The program looks for its curve library there, relative to itself.
target_compile_definitions(zepbindings PRIVATE ZEP_PRIVATE_LIBDIR="${ZEP_INSTALL_LIBDIR}")
target_compile_definitions(zepbatch PRIVATE ZEP_PRIVATE_LIBDIR="${ZEP_INSTALL_LIBDIR}")
set(ZEP_INSTALL_DOCDIR share/doc/zepgraph)

set_target_properties(zepgraph zepbatch PROPERTIES INSTALL_RPATH "$ORIGIN/../${ZEP_INSTALL_LIBDIR}")
# The curve library finds the platform library beside itself.
set_target_properties(zepdll zepplatform PROPERTIES INSTALL_RPATH "$ORIGIN")
# Built with the installed search path already: a path CMake rewrites at install is padded with empty
# entries, and the loader reads an empty entry as the current directory, so a program of the build tree
# started in a folder of someone else's files would load a library found there. The build tree
# has the installed layout's library folder as a link to bin/, where the libraries are.
set_target_properties(zepgraph zepbatch zepdll zepplatform PROPERTIES BUILD_WITH_INSTALL_RPATH ON)
get_filename_component(ZEP_BUILD_LIBDIR_PARENT ${CMAKE_BINARY_DIR}/${ZEP_INSTALL_LIBDIR} DIRECTORY)
file(MAKE_DIRECTORY ${ZEP_BUILD_LIBDIR_PARENT})
file(RELATIVE_PATH ZEP_BUILD_LIBDIR_LINK ${ZEP_BUILD_LIBDIR_PARENT} ${CMAKE_BINARY_DIR}/bin)
file(CREATE_LINK ${ZEP_BUILD_LIBDIR_LINK} ${CMAKE_BINARY_DIR}/${ZEP_INSTALL_LIBDIR} SYMBOLIC)

install(TARGETS zepgraph zepbatch RUNTIME DESTINATION bin)
install(TARGETS zepdll zepplatform LIBRARY DESTINATION ${ZEP_INSTALL_LIBDIR})
# zepbatch's folder of platform plugins, as in the build: a link to the offscreen plugin, relative as
# Debian wants of a link within /usr.
get_target_property(ZEP_OFFSCREEN_PLUGIN zepbatch ZEP_OFFSCREEN_PLUGIN)
install(CODE "
  set(folder \"\${CMAKE_INSTALL_PREFIX}/${ZEP_INSTALL_LIBDIR}/zepbatch-qpa/platforms\")
  file(RELATIVE_PATH target \"\${folder}\" \"${ZEP_OFFSCREEN_PLUGIN}\")
  message(STATUS \"Installing: \$ENV{DESTDIR}\${folder}/libqoffscreen.so -> \${target}\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${folder}\")
  file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${folder}/libqoffscreen.so\" SYMBOLIC)
  # In the manifest, so that make uninstall takes the link and its folders away again.
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${folder}/libqoffscreen.so\")
")

file(GLOB ZEP_INSTALL_HELP LIST_DIRECTORIES false CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/help/*)
install(FILES ${ZEP_INSTALL_HELP} DESTINATION share/zepgraph/help)
file(GLOB ZEP_INSTALL_HELP_EN LIST_DIRECTORIES false CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/help/en/*)
install(FILES ${ZEP_INSTALL_HELP_EN} DESTINATION share/zepgraph/help/en)
get_property(ZEP_INSTALL_QM GLOBAL PROPERTY ZEP_QM_FILES)
install(FILES ${ZEP_INSTALL_QM} DESTINATION share/zepgraph/translations)

# The starting graphs the template command offers.
file(GLOB ZEP_INSTALL_TEMPLATES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/desktop/templates/*.zep)
install(FILES ${ZEP_INSTALL_TEMPLATES} DESTINATION share/zepgraph/templates)

file(GLOB ZEP_INSTALL_EXAMPLES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*)
install(FILES ${ZEP_INSTALL_EXAMPLES} DESTINATION ${ZEP_INSTALL_DOCDIR}/examples)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/zepbatch.md
              ${PROJECT_SOURCE_DIR}/docs/glossary.md DESTINATION ${ZEP_INSTALL_DOCDIR})

# The licence, as Debian's machine-readable copyright file, and the changelog, compressed as Debian
# keeps it (gzip -9n: no name or time inside, so that the package is the same on every build).
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${CMAKE_BINARY_DIR}/debian/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
find_program(ZEP_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
                   COMMAND ${ZEP_GZIP} -9nc ${CMAKE_BINARY_DIR}/debian/changelog > ${CMAKE_BINARY_DIR}/debian/changelog.gz
                   DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog)
add_custom_target(zep_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${ZEP_INSTALL_DOCDIR})

# The help pages registered with doc-base, as the Debian package installs them under /usr (doc-base
# reads only /usr/share/doc-base, so an install elsewhere leaves the entry unread).
# doc-base takes documents from /usr/share/doc only, so the pages are there too; the program reads its
# own copy, which stays when a system leaves out /usr/share/doc.
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/doc-base.in ${CMAKE_BINARY_DIR}/debian/zepgraph @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/debian/zepgraph DESTINATION share/doc-base)
install(FILES ${ZEP_INSTALL_HELP} DESTINATION ${ZEP_INSTALL_DOCDIR}/html)
# The face aliases are rules of their own: the system's and the user's rules stay as they were, and a
# font of the named face, where one is installed, still comes first. fontconfig reads rules from
# /etc/fonts/conf.d whatever the prefix, so the link goes there (below DESTDIR when it is given). The
# link names its target by its absolute path, as Debian wants of a link from /etc into /usr; in a
# staged tree it points where the file will be once the tree is installed.
set(ZEP_FONTCONFIG_CONFD /etc/fonts/conf.d
    CACHE PATH "The directory of font rules the system's fontconfig reads, where the face aliases are linked")
set(ZEP_FONTCONFIG_RULES 30-zepgraph-faces.conf)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${ZEP_FONTCONFIG_RULES} DESTINATION share/fontconfig/conf.avail)
install(CODE "
  set(rules \"\${CMAKE_INSTALL_PREFIX}/share/fontconfig/conf.avail/${ZEP_FONTCONFIG_RULES}\")
  set(target \"\${rules}\")
  set(link \"\$ENV{DESTDIR}${ZEP_FONTCONFIG_CONFD}/${ZEP_FONTCONFIG_RULES}\")
  message(STATUS \"Installing: \${link} -> \${target}\")
  execute_process(COMMAND \"\${CMAKE_COMMAND}\" -E make_directory \"\$ENV{DESTDIR}${ZEP_FONTCONFIG_CONFD}\"
                  ERROR_QUIET)
  file(CREATE_LINK \"\${target}\" \"\${link}\" RESULT failed SYMBOLIC)
  # In the manifest, so that make uninstall takes the link away again.
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"${ZEP_FONTCONFIG_CONFD}/${ZEP_FONTCONFIG_RULES}\")
  if(failed)
    # An install without the right to the system's rules (a prefix in the user's home) still works;
    # the user can take the aliases in by their own fontconfig rules.
    message(WARNING \"The face aliases could not be linked from ${ZEP_FONTCONFIG_CONFD} (\${failed}); \"
                    \"link \${rules} from ~/.config/fontconfig/conf.d to use them.\")
  endif()
")

# The Debian package: installed under /usr, its library dependencies found by dpkg-shlibdeps from
# the programs themselves, the fonts that the graph's faces map to named beside them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zepgraph)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Staged through DESTDIR, so that the link in /etc/fonts/conf.d lands in the package too.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
set(CPACK_PACKAGE_CONTACT "${ZEP_MAINTAINER}")
set(CPACK_PACKAGE_VENDOR "Zep-Graph developers")
set(CPACK_RPM_PACKAGE_LICENSE ${ZEP_LICENSE})
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
  set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graphs of measured data for papers and reports (Japanese and English interface)")
# Lines of the description stay within 79 columns, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Zep-Graph lays out one graph on a sheet of paper from numeric data read from
text files or the clipboard: up to 40 curves (polylines, splines, Akima curves,
least-squares lines, smoothing curves, marks, error bars), four axes and free
texts, lines, marks, boxes and pasted pictures. The graph is saved in its own
graph file, printed, copied as a metafile or exported as PNG, PDF, SVG or WMF.
zepbatch does the same from the command line.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-liberation2")
# qt6-wayland lets the window run natively on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland, shared-mime-info, desktop-file-utils")
# The package carries the programs without their debugging information.
set(CPACK_STRIP_FILES ON)
include(CPack)
