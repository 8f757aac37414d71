# Where `make install` (cmake --install) puts the programs, and the Debian package made from the same
# layout (`make package`, CPack).
#
#   bin/zepgraph, bin/zepbatch           the programs
#   lib/zepgraph/                        libzepdll.so and libzepplatform.so, private to the programs
#   share/zepgraph/help/                 the help pages that F1 shows, the English ones in en/
#   share/zepgraph/translations/         the compiled translations of the interface (.qm)
#   share/doc/zepgraph/, .../examples/   the manuals and the example graphs and data
#   share/man/man1/                      zepgraph.1, zepbatch.1
#   share/applications, icons, mime, metainfo   the desktop entry, icons, file type, AppStream data
#   share/fontconfig/conf.avail/         the aliases of the Windows face names (30-zepgraph-faces.conf),
#                                        linked from the directory of rules the system's fontconfig
#                                        reads (ZEP_FONTCONFIG_CONFD, /etc/fonts/conf.d)
#
# The programs find the libraries through a RUNPATH relative to themselves, so the installed tree works
# wherever it is put (DESTDIR, another PREFIX). The program's own search for libzepdll.so still tries
# the file beside the program first.
set(ZEP_INSTALL_LIBDIR lib/zepgraph)
set(ZEP_INSTALL_DOCDIR share/doc/zepgraph)

set_target_properties(zepgraph zepbatch PROPERTIES INSTALL_RPATH "$ORIGIN/../${ZEP_INSTALL_LIBDIR}")
# The curve library finds the platform library beside itself.
set_target_properties(zepdll zepplatform PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS zepgraph zepbatch RUNTIME DESTINATION bin)
install(TARGETS zepdll zepplatform LIBRARY DESTINATION ${ZEP_INSTALL_LIBDIR})

file(GLOB ZEP_INSTALL_HELP LIST_DIRECTORIES false CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/help/*)
install(FILES ${ZEP_INSTALL_HELP} DESTINATION share/zepgraph/help)
file(GLOB ZEP_INSTALL_HELP_EN LIST_DIRECTORIES false CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/help/en/*)
install(FILES ${ZEP_INSTALL_HELP_EN} DESTINATION share/zepgraph/help/en)
get_property(ZEP_INSTALL_QM GLOBAL PROPERTY ZEP_QM_FILES)
install(FILES ${ZEP_INSTALL_QM} DESTINATION share/zepgraph/translations)

file(GLOB ZEP_INSTALL_EXAMPLES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*)
install(FILES ${ZEP_INSTALL_EXAMPLES} DESTINATION ${ZEP_INSTALL_DOCDIR}/examples)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/zepbatch.md
              ${PROJECT_SOURCE_DIR}/docs/glossary.md DESTINATION ${ZEP_INSTALL_DOCDIR})

# The face aliases are rules of their own: the system's and the user's rules stay as they were, and a
# font of the named face, where one is installed, still comes first. fontconfig reads rules from
# /etc/fonts/conf.d whatever the prefix, so the link goes there (below DESTDIR when it is given); the
# link is relative, so that it holds in a staged tree too.
set(ZEP_FONTCONFIG_CONFD /etc/fonts/conf.d
    CACHE PATH "The directory of font rules the system's fontconfig reads, where the face aliases are linked")
set(ZEP_FONTCONFIG_RULES 30-zepgraph-faces.conf)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${ZEP_FONTCONFIG_RULES} DESTINATION share/fontconfig/conf.avail)
install(CODE "
  set(rules \"\${CMAKE_INSTALL_PREFIX}/share/fontconfig/conf.avail/${ZEP_FONTCONFIG_RULES}\")
  file(RELATIVE_PATH target \"${ZEP_FONTCONFIG_CONFD}\" \"\${rules}\")
  set(link \"\$ENV{DESTDIR}${ZEP_FONTCONFIG_CONFD}/${ZEP_FONTCONFIG_RULES}\")
  message(STATUS \"Installing: \${link} -> \${target}\")
  execute_process(COMMAND \"\${CMAKE_COMMAND}\" -E make_directory \"\$ENV{DESTDIR}${ZEP_FONTCONFIG_CONFD}\"
                  ERROR_QUIET)
  file(CREATE_LINK \"\${target}\" \"\${link}\" RESULT failed SYMBOLIC)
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
set(CPACK_PACKAGE_CONTACT "Zep-Graph developers <zepgraph@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graphs of measured data for papers and reports (Japanese and English interface)")
set(CPACK_PACKAGE_DESCRIPTION
    "Zep-Graph lays out one graph on a sheet of paper from numeric data read from text files or the
clipboard: up to 40 curves (polylines, splines, Akima curves, least-squares lines, smoothing
curves, marks, error bars), four axes and free texts, lines, marks, boxes and pasted pictures.
The graph is saved in its own graph file, printed, copied as a metafile or exported as PNG, PDF,
SVG or WMF. zepbatch does the same from the command line.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, shared-mime-info, desktop-file-utils")
# The package carries the programs without their debugging information.
set(CPACK_STRIP_FILES ON)
include(CPack)
