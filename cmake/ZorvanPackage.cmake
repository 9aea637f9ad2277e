# The Debian package of `make deb`: what the install rules put under /usr, with
# the dependencies dpkg-shlibdeps finds in the programs and those it cannot see
# (the CJK font, Qt's platform plugins).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zorvan maintainers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZORVAN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(ZORVAN_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
endif()
# The long description under the synopsis (the project's DESCRIPTION): English,
# then Chinese.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Zorvan helps parents choose a Chinese given name for their child. From the
surname, the child's sex and the wishes of the family it lists every fitting
name with its score and sets the best apart. It also judges an existing name
by the five grids and the three talents, reads the eight characters of a birth
moment, and brings a perpetual calendar, an almanac of auspicious days, dream
interpretation and number readings. Its texts are Simplified Chinese.

The package holds the desktop program zorvan, the terminal front end
zorvan-cli, which prints the same reports, and their reference databases.

Zorvan起名软件帮助父母为孩子起名：输入姓氏、性别与家中的心愿，
按笔画吉数列出合宜的名字及其评分，并另列高分名字。软件还能按三才五格
分析姓名，排八字并加以解读，并附有万年历、黄道吉日、周公解梦与号码测算。
终端版 zorvan-cli 输出同样的报告。]=])
include(CPack)
