# CPack settings of the Debian package: `cpack -G DEB` in the build folder writes
# igo_<version>_<arch>.deb with everything under /usr.
set(CPACK_PACKAGE_NAME igo)
set(CPACK_PACKAGE_VENDOR "The Igo developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Go (igo) game against the computer / コンピュータと打つ囲碁")
set(CPACK_PACKAGE_DESCRIPTION [=[
Play Go against the computer at eight levels, from beginner to 2 dan, on 9, 13
or 19 lines with handicap and komi. Take moves back, ask for hints, see joseki
candidates, preview the territory, correct dead stones and read the result.
Every opponent is an illustrated character whose picture the points you win
uncover in the gallery. Games are saved as records and replayed move by move.
The interface is in Japanese.

9路・13路・19路の盤で、入門から二段まで八段階の強さのコンピュータと対局する
囲碁ゲームです。置き石とコミを選べ、待った・ヒント・定石の候補・形勢の表示が
でき、終局後は死に石を直して結果を確かめられます。対局相手はイラストの
キャラクターで、自分の地の数だけギャラリーの絵が現れます。棋譜を保存して
一手ずつ再生できます。]=])
set(IGO_PACKAGE_MAINTAINER "The Igo developers <igo@example.com>" CACHE STRING
  "Maintainer field of the Debian package (name and e-mail address)")
set(CPACK_PACKAGE_CONTACT ${IGO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)  # no debugging sections, and so no path of the build machine

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${IGO_INFO_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The engine library is the game's own: dpkg-shlibdeps finds it in the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/igoengine/api)
# Not libraries, so dpkg-shlibdeps cannot see them: the Japanese font the screens are drawn in and
# the one their digits are drawn in, and the certificates the pack downloads are checked against.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-japanese-gothic, fonts-liberation2 | fonts-liberation, fontconfig")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates")

set(CPACK_GENERATOR DEB)
include(CPack)
