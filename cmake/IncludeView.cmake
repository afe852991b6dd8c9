# The one-way rule, kept by the compiler: platform, then shell, then the
# programs. Each library sees, on its include path, only what it may use:
# the platform itself alone, the shell the platform and itself, a game or the
# front-end the platform, the shell and itself. An #include of anything else
# ("rockburst/game.h" in Crawlex, "crawlex/..." in the shell, "shell/..." in
# the platform) fails to compile.
#
# brindle_include_view(<target> PUBLIC|PRIVATE [FOLDERS <folder>...] [FILES <file>...])
# puts on <target>'s include path a folder of the build tree that holds
# links to the named folders and files of the source tree (paths relative
# to its root) and to nothing else. A PUBLIC view passes on to whatever
# links <target>, as the folders' headers do.
function(brindle_include_view target scope)
  cmake_parse_arguments(V "" "" "FOLDERS;FILES" ${ARGN})
  # A view of its own for every list, so a changed list never finds links
  # made for another. (The view's name leaves out where the tree lies, so a
  # compiler cache shares the builds of several checkouts.)
  string(SHA1 tag "${V_FOLDERS};${V_FILES}")
  string(SUBSTRING ${tag} 0 12 tag)
  set(view ${CMAKE_BINARY_DIR}/include_views/${target}-${tag})
  foreach(entry ${V_FOLDERS} ${V_FILES})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${entry})
      message(FATAL_ERROR "brindle_include_view(${target}): ${entry} is not in the source tree")
    endif()
    get_filename_component(parent ${view}/${entry} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    # Made anew at every configure (it replaces the link, never what the
    # link points to), so a moved source tree is followed.
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${entry} ${view}/${entry} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${view})
endfunction()
