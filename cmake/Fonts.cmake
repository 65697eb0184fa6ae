# The text font is Debian's IPA Gothic (fonts-ipafont-gothic, IPA Font License v1.0),
# copied with its licence into the build's generated assets rather than committed.
# assets/fonts/aliases.txt maps the font name the game uses to it.
set(MIRELO4_GENERATED_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(ipa_font /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf)
set(ipa_licence /usr/share/doc/fonts-ipafont-gothic/copyright)
if(NOT EXISTS ${ipa_font} OR NOT EXISTS ${ipa_licence})
  message(FATAL_ERROR "The IPA Gothic font (${ipa_font}) is missing: run scripts/install-deps, "
    "which installs fonts-ipafont-gothic")
endif()

set(font_dir ${MIRELO4_GENERATED_ASSETS}/fonts)
add_custom_command(
  OUTPUT ${font_dir}/ipag.ttf ${font_dir}/ipag-LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ipa_font} ${font_dir}/ipag.ttf
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ipa_licence} ${font_dir}/ipag-LICENSE.txt
  DEPENDS ${ipa_font} ${ipa_licence}
  COMMENT "Copying the IPA Gothic font and its licence into ${font_dir}")
# Anything that draws or measures text at run time depends on this target.
add_custom_target(mirelo4-fonts ALL DEPENDS ${font_dir}/ipag.ttf ${font_dir}/ipag-LICENSE.txt)
