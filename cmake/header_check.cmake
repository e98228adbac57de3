# Each header compiles on its own: one generated source per header under engine/ and game/ that
# includes only that header, built with the library the header belongs to. A header that leans on
# an include its users happen to make first fails the build here.
function(tu_add_header_check layer library)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/${layer}/*.hpp")
  set(sources)
  foreach(header IN LISTS headers)
    string(MAKE_C_IDENTIFIER "${header}" name)
    set(source "${CMAKE_BINARY_DIR}/header_check/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${header}\"\n" @ONLY)
    list(APPEND sources "${source}")
  endforeach()
  add_library(tu_${layer}_headers OBJECT ${sources})
  target_link_libraries(tu_${layer}_headers PRIVATE ${library} tu_warnings)
endfunction()

tu_add_header_check(engine GE::engine)
tu_add_header_check(game Game::game)
