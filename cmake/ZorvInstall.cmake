# The headers and the package descriptions. Every path in them is relative, so that a prefix can be moved.

include(CMakePackageConfigHelpers)

# The build tree's include/ also holds the services' generated sources, which only the library compiles.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ ${PROJECT_BINARY_DIR}/include/ TYPE INCLUDE
        PATTERN "*.cc" EXCLUDE PATTERN "*.d" EXCLUDE)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Zorv)
install(EXPORT ZorvTargets NAMESPACE Zorv:: DESTINATION ${package_dir})
write_basic_package_version_file(ZorvConfigVersion.cmake COMPATIBILITY SameMinorVersion)
file(RELATIVE_PATH include_from_package_dir /${package_dir} /${CMAKE_INSTALL_INCLUDEDIR})
configure_file(cmake/ZorvConfig.cmake.in ZorvConfig.cmake @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ZorvConfig.cmake cmake/ZorvIdl.cmake ${PROJECT_BINARY_DIR}/ZorvConfigVersion.cmake
        DESTINATION ${package_dir})

set(pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH prefix_from_pkgconfig_dir /${pkgconfig_dir} /)
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(library_suffix ${CMAKE_DEBUG_POSTFIX})
endif()
configure_file(cmake/zorv.pc.in zorv.pc @ONLY)
configure_file(cmake/zorv-services.pc.in zorv-services.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zorv.pc ${PROJECT_BINARY_DIR}/zorv-services.pc DESTINATION ${pkgconfig_dir})
