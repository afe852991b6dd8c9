# How a program of the arcade is built: its pictures and sounds made by the
# asset tool, its embedded files, its executable and its folder in the
# laid-out arcade.

# brindle_assets(<set> OUTPUTS <files relative to ${ASSET_OUT}/<set>>
#                [COPIES <copies made by custom commands of the caller's folder>])
# runs the asset tool for one set (sources in assets/<set>/ and the shared
# assets/common/) whenever the tool or the sources change, and makes the
# target <set>_assets, which also makes the copies.
function(brindle_assets set)
  cmake_parse_arguments(A "" "" "OUTPUTS;COPIES" ${ARGN})
  set(src_dir ${PROJECT_SOURCE_DIR}/assets/${set})
  set(out_dir ${ASSET_OUT}/${set})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${src_dir}/* ${PROJECT_SOURCE_DIR}/assets/common/*)
  list(TRANSFORM A_OUTPUTS PREPEND ${out_dir}/ OUTPUT_VARIABLE outputs)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND asset_tool ${set} ${src_dir} ${out_dir}
    DEPENDS asset_tool ${sources}
    COMMENT "Making the ${set} pictures and sounds"
    VERBATIM)
  add_custom_target(${set}_assets ALL DEPENDS ${outputs} ${A_COPIES})
endfunction()

# brindle_program(<Program>
#   ASSETS <set>              the asset tool's set (assets/<set>/, made into
#                             ${ASSET_OUT}/<set>/)
#   LIBRARY <target>          the program's code, which gets the embedded files
#   MAIN <source>             the source of main()
#   EMBED <name> <file> ...   files compiled into the library and registered
#                             under <name>, in this order, by
#                             `void <set>_register_embedded()`; a relative
#                             <file> is one the asset tool makes
#   ICON <file>               the window icon the asset tool makes, registered
#                             as "icon.png" by `void <set>_register_icon()`
#   DATA <file> ...           files the asset tool makes under data/, laid out
#                             in the arcade's <Program>/data/
#   SCREENSHOT <source>       the program that plays the game headless and
#                             writes data/screenshot.png from a frame of play
#                             (see assets/screenshots/screenshot.h); the
#                             picture is laid out like the DATA files
#   OUTPUTS <file> ...)       further files the asset tool makes
#
# The executable <Program> goes to the arcade's <Program>/ folder.
function(brindle_program program)
  cmake_parse_arguments(P "" "ASSETS;LIBRARY;MAIN;ICON;SCREENSHOT" "EMBED;DATA;OUTPUTS" ${ARGN})
  set(set ${P_ASSETS})
  set(out_dir ${ASSET_OUT}/${set})
  set(arcade_dir ${ARCADE_DIR}/${program})

  # Everything the asset tool makes for this program.
  set(made ${P_OUTPUTS})
  set(embed_entries "")
  list(LENGTH P_EMBED n)
  math(EXPR odd "${n} % 2")
  if(odd)
    message(FATAL_ERROR "brindle_program(${program}): EMBED takes name/file pairs")
  endif()
  set(i 0)
  while(i LESS n)
    math(EXPR j "${i} + 1")
    list(GET P_EMBED ${i} name)
    list(GET P_EMBED ${j} file)
    if(NOT IS_ABSOLUTE ${file})
      list(APPEND made ${file})
      set(file ${out_dir}/${file})
    endif()
    list(APPEND embed_entries ${name} ${file})
    math(EXPR i "${i} + 2")
  endwhile()
  if(P_ICON)
    list(APPEND made ${P_ICON})
  endif()

  # The arcade's <Program>/data/ gets every data file.
  set(copies "")
  foreach(f ${P_DATA})
    list(APPEND made data/${f})
    add_custom_command(
      OUTPUT ${arcade_dir}/data/${f}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${arcade_dir}/data
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${out_dir}/data/${f} ${arcade_dir}/data/${f}
      DEPENDS ${out_dir}/data/${f}
      VERBATIM)
    list(APPEND copies ${arcade_dir}/data/${f})
  endforeach()
  brindle_assets(${set} OUTPUTS ${made} COPIES ${copies})

  if(embed_entries)
    brindle_embed(TARGET ${P_LIBRARY} FUNCTION ${set}_register_embedded ENTRIES ${embed_entries})
  endif()
  if(P_ICON)
    brindle_embed(TARGET ${P_LIBRARY} FUNCTION ${set}_register_icon ENTRIES "icon.png" ${out_dir}/${P_ICON})
  endif()
  add_dependencies(${P_LIBRARY} ${set}_assets)

  add_executable(${program} ${P_MAIN})
  target_link_libraries(${program} PRIVATE ${P_LIBRARY} brindle_flags)
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${arcade_dir})
  file(MAKE_DIRECTORY ${arcade_dir}/data)

  # The carousel's screenshot: a frame of the game itself, made again
  # whenever the game's code or pictures change. Same game, same bytes.
  if(P_SCREENSHOT)
    set(shooter ${set}_screenshot_maker)
    add_executable(${shooter} ${P_SCREENSHOT} ${PROJECT_SOURCE_DIR}/assets/screenshots/screenshot.cpp)
    target_include_directories(${shooter} PRIVATE ${PROJECT_SOURCE_DIR}/assets/screenshots)
    target_link_libraries(${shooter} PRIVATE ${P_LIBRARY} PNG::PNG brindle_flags)
    set_target_properties(${shooter} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
    add_custom_command(
      OUTPUT ${out_dir}/data/screenshot.png
      COMMAND ${shooter} ${out_dir}/data/screenshot.png ${out_dir}/data
      COMMAND ${CMAKE_COMMAND} -E make_directory ${arcade_dir}/data
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${out_dir}/data/screenshot.png ${arcade_dir}/data/screenshot.png
      DEPENDS ${shooter}
      COMMENT "Taking the ${program} screenshot from a frame of play"
      VERBATIM)
    add_custom_target(${set}_screenshot ALL DEPENDS ${out_dir}/data/screenshot.png)
  endif()
endfunction()
