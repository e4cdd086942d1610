# What `make install` and `make package` (a Debian package, by CPack) put where. The game
# looks for its data at ../share/games/penguin-path from its program (see AssetFolders).
include(GNUInstallDirs)
set(PENGUIN_NAME penguin-path)
set(PENGUIN_APP_ID com.smallstudio.PenguinPath)
set(PENGUIN_DATA share/games/${PENGUIN_NAME})
set(pack ${CMAKE_SOURCE_DIR}/packaging)
set(staged ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${staged})

install(PROGRAMS $<TARGET_FILE:penguin> DESTINATION games RENAME ${PENGUIN_NAME} COMPONENT program)
# A renamed program is not a target's install, so the package's stripping is done here.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded --remove-section=.comment --remove-section=.note
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/${PENGUIN_NAME}\" COMMAND_ERROR_IS_FATAL ANY)
endif()" COMPONENT program)
# Not the authors' READMEs nor the levels' report (read by a test, not by the game).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${PENGUIN_DATA}/assets COMPONENT data
  PATTERN README.md EXCLUDE PATTERN report.tsv EXCLUDE)
# The sounds go as Ogg Vorbis (a tenth of the WAV files; the engine reads x.ogg where a scene
# names x.wav and only the .ogg is there), each with a fixed stream serial so that two
# builds give the same bytes. The font is the system's (fonts-dejavu-core), by a link.
install(DIRECTORY ${PENGUIN_GEN_DIR}/ DESTINATION ${PENGUIN_DATA}/gen-assets
  COMPONENT data PATTERN svg EXCLUDE PATTERN art.stamp EXCLUDE PATTERN sounds EXCLUDE PATTERN fonts EXCLUDE)
set(ogg_dir ${staged}/sounds)
set(ogg_stamp ${staged}/sounds.stamp)
add_custom_command(OUTPUT ${ogg_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ogg_dir}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ogg_dir}
  COMMAND sh -c "for w in ${PENGUIN_GEN_DIR}/sounds/*.wav; do oggenc -Q -q 3 --serial 1 -o ${ogg_dir}/$(basename $w .wav).ogg $w || exit 1; done"
  COMMAND ${CMAKE_COMMAND} -E touch ${ogg_stamp}
  DEPENDS $<$<TARGET_EXISTS:synth>:synth> VERBATIM)
install(DIRECTORY ${ogg_dir}/ DESTINATION ${PENGUIN_DATA}/gen-assets/sounds COMPONENT data)
# Relative where the font lies under the same prefix (/usr), as Debian's links are.
install(CODE "set(fonts \"\${CMAKE_INSTALL_PREFIX}/${PENGUIN_DATA}/gen-assets/fonts\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${fonts}\")
  set(target ${PENGUIN_FONT})
  if(\"${PENGUIN_FONT}\" MATCHES \"^\${CMAKE_INSTALL_PREFIX}/\")
    file(RELATIVE_PATH target \"\${fonts}\" ${PENGUIN_FONT})
  endif()
  file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${fonts}/DejaVuSans-Bold.ttf\" SYMBOLIC)" COMPONENT data)

foreach(mo ${PENGUIN_MO_FILES})
  get_filename_component(dir ${mo} DIRECTORY)
  get_filename_component(dir ${dir} DIRECTORY)
  get_filename_component(lang ${dir} NAME)
  install(FILES ${mo} DESTINATION share/locale/${lang}/LC_MESSAGES COMPONENT data)
endforeach()

# The icon: the art generator's SVG, and PNGs at the usual sizes rasterised from it.
set(icon_svg ${PENGUIN_GEN_DIR}/svg/app/penguin-path.svg)
set(icon_pngs)
foreach(size 16 24 32 48 64 128 256)
  set(png ${staged}/icons/${size}x${size}/${PENGUIN_NAME}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_svg}
    DEPENDS ${PENGUIN_GEN_DIR}/art.stamp VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps COMPONENT program)
endforeach()
install(FILES ${icon_svg} DESTINATION share/icons/hicolor/scalable/apps RENAME ${PENGUIN_NAME}.svg COMPONENT program)

# Debian wants the manual and the changelog compressed, reproducibly (no time stamp).
set(man_gz ${staged}/${PENGUIN_NAME}.6.gz)
set(changelog_gz ${staged}/changelog.gz)
add_custom_command(OUTPUT ${man_gz} ${changelog_gz}
  COMMAND sh -c "gzip -9n -c ${pack}/${PENGUIN_NAME}.6 > ${man_gz}"
  COMMAND sh -c "gzip -9n -c ${pack}/changelog > ${changelog_gz}"
  DEPENDS ${pack}/${PENGUIN_NAME}.6 ${pack}/changelog VERBATIM)
add_custom_target(package_files ALL DEPENDS ${icon_pngs} ${man_gz} ${changelog_gz} ${ogg_stamp})
add_dependencies(package_files generated-assets)

install(FILES ${man_gz} DESTINATION share/man/man6 COMPONENT program)
# The desktop entry and the metainfo carry each catalogue's name, summary and description.
set(desktop ${staged}/${PENGUIN_APP_ID}.desktop)
set(metainfo ${staged}/${PENGUIN_APP_ID}.metainfo.xml)
add_custom_command(OUTPUT ${desktop} ${metainfo}
  COMMAND ${MSGFMT} --desktop --template=${pack}/${PENGUIN_APP_ID}.desktop -d ${CMAKE_SOURCE_DIR}/po -o ${desktop}
  COMMAND ${MSGFMT} --xml --template=${pack}/${PENGUIN_APP_ID}.metainfo.xml -d ${CMAKE_SOURCE_DIR}/po -o ${metainfo}
  DEPENDS ${pack}/${PENGUIN_APP_ID}.desktop ${pack}/${PENGUIN_APP_ID}.metainfo.xml ${PENGUIN_CATALOGUES} ${CMAKE_SOURCE_DIR}/po/LINGUAS
  VERBATIM)
add_custom_target(translated_entries ALL DEPENDS ${desktop} ${metainfo})
install(FILES ${desktop} DESTINATION share/applications COMPONENT program)
install(FILES ${metainfo} DESTINATION share/metainfo COMPONENT program)
install(FILES ${pack}/copyright ${changelog_gz} DESTINATION share/doc/${PENGUIN_NAME} COMPONENT program)
install(FILES ${pack}/copyright ${changelog_gz} DESTINATION share/doc/${PENGUIN_NAME}-data COMPONENT data)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PENGUIN_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Small Studio <games@smallstudio.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch puzzle game: lead a penguin to its goal")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A penguin walks right through a small grid level. Drag blocks from the panel
into the level so that it climbs, crosses the gaps and reaches the goal item.
Five worlds of nine levels, with story pictures, music and sounds.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Two packages: the program, and its data (the same on every architecture, nine tenths of
# the size) as penguin-path-data, architecture all.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME ${PENGUIN_NAME})
set(CPACK_DEBIAN_DATA_PACKAGE_NAME ${PENGUIN_NAME}-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
# SDL loads the GL library and its driver at run time: no linked library tells shlibdeps.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "${PENGUIN_NAME}-data (= ${PROJECT_VERSION}), libgl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_DATA_PACKAGE_SECTION games)
set(CPACK_DEBIAN_DATA_DESCRIPTION "The levels, scenes, pictures and sounds of Penguin Path, the same on every
architecture: a penguin walks right through a small grid level, and blocks
dragged from the panel carry it to its goal.")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 0)
include(CPack)
