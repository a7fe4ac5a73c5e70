# trivanta_controllo_link(<module> [USES <module>...] [LIBS <library>...]): the
# shared library <module>_linkcheck, never loaded, that links the module's own
# archive whole, by its file so that what the module links in turn stays out,
# against the link checks of its declared uses (each holding its module alone)
# and the libraries given. A symbol of a module the uses link in turn is found
# only behind them, so a call into any module but the declared ones, even one
# declared by hand without its header, fails to link.
function(trivanta_controllo_link module)
  cmake_parse_arguments(C "" "" "USES;LIBS" ${ARGN})
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/unity/linkcheck.cpp CONTENT "// Only the libraries.\n" @ONLY)
  add_library(${module}_linkcheck SHARED ${CMAKE_BINARY_DIR}/unity/linkcheck.cpp)
  list(TRANSFORM C_USES APPEND _linkcheck OUTPUT_VARIABLE controlli)
  # No debug information to write.
  target_link_libraries(${module}_linkcheck PRIVATE -Wl,--no-undefined -Wl,--strip-debug
                        -Wl,--whole-archive $<TARGET_FILE:${module}> -Wl,--no-whole-archive
                        ${controlli} ${C_LIBS})
  add_dependencies(${module}_linkcheck ${module})
  set_target_properties(${module}_linkcheck PROPERTIES AUTOMOC OFF LINK_DEPENDS $<TARGET_FILE:${module}>)
endfunction()
