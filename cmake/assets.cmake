# Lays the assets out beside the programs as an installed copy has them: share/pavonix next to bin.
# The manifest lets the game notice a missing file at launch and not in the middle of a match.

set(PAVONIX_ASSET_DIR ${PROJECT_BINARY_DIR}/share/pavonix)
set(asset_copies "")
set(asset_manifest "")

macro(pavonix_asset source name)
  add_custom_command(
    OUTPUT ${PAVONIX_ASSET_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PAVONIX_ASSET_DIR}/${name}
    DEPENDS ${source}
    COMMENT "Copying ${name}")
  list(APPEND asset_copies ${PAVONIX_ASSET_DIR}/${name})
  string(APPEND asset_manifest "${name}\n")
endmacro()

file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
     ${PROJECT_SOURCE_DIR}/assets/*)
foreach(name IN LISTS asset_names)
  pavonix_asset(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

foreach(weight Medium Bold Black)
  find_file(PAVONIX_FONT_${weight} InterDisplay-${weight}.otf REQUIRED
            PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/inter inter OTF)
  pavonix_asset(${PAVONIX_FONT_${weight}} fonts/InterDisplay-${weight}.otf)
endforeach()

file(CONFIGURE OUTPUT ${PAVONIX_ASSET_DIR}/manifest.txt CONTENT "${asset_manifest}")
add_custom_target(assets ALL DEPENDS ${asset_copies})
