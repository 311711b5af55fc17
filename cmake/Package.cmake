# What `cmake --install` puts where, and the Debian package made from it (scripts/package.sh).
include(GNUInstallDirs)

install(TARGETS dornave dornave-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/dornave.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/dornave.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(PROGRAMS packaging/dornave-inditas DESTINATION ${CMAKE_INSTALL_DATADIR}/dornave)
# The reference data is built into the program; its files and sources go with the documentation.
install(FILES data/README.md data/feor08.csv data/teaor08.tsv data/gfo.tsv
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/referencia)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dornave)
set(CPACK_PACKAGE_VENDOR DORNAVE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Táppénz, CSED és GYED/ÖFD esetek nyilvántartása és jelentése")
set(CPACK_PACKAGE_DESCRIPTION
    "Asztali program a saját kifizetőhelyet működtető munkáltatóknak: az esetek rögzítése, \
ellenőrzése és a pénztárnak szóló jelentések elkészítése. A dornave-cli parancs ugyanezt \
ablakok nélkül végzi.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "DORNAVE fejlesztők <dornave@example.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Libraries the programs link are found by dpkg-shlibdeps; what Qt loads at run time is named here:
# the SQLite driver and Qt's own Hungarian texts ("Igen", "Nem" on the message boxes).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
include(CPack)
