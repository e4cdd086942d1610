# The translations: po/LL.po compiled by msgfmt into <build>/locale/LL/LC_MESSAGES/penguin-path.mo,
# where the game finds them beside itself (see AssetFolders::LocaleOf); installed where
# Debian puts every program's catalogues.
find_program(MSGFMT msgfmt REQUIRED)
file(GLOB PENGUIN_CATALOGUES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(PENGUIN_MO_FILES)
foreach(po ${PENGUIN_CATALOGUES})
  get_filename_component(lang ${po} NAME_WE)
  set(mo ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES/penguin-path.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES
    COMMAND ${MSGFMT} --check --output-file=${mo} ${po}
    DEPENDS ${po} VERBATIM)
  list(APPEND PENGUIN_MO_FILES ${mo})
endforeach()
add_custom_target(catalogues ALL DEPENDS ${PENGUIN_MO_FILES})
