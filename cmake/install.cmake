# `cmake --install`: the header, the library, a CMake package and a pkg-config file.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

# A release build installs its libraries without their symbol tables, as `--strip` would.
install(CODE [[
    if(CMAKE_INSTALL_CONFIG_NAME STREQUAL "Release")
        set(CMAKE_INSTALL_DO_STRIP TRUE)
    endif()
]])
install(TARGETS qzmel EXPORT qzmel INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/qzmel.h TYPE INCLUDE)

set(packageFolder ${CMAKE_INSTALL_LIBDIR}/cmake/qzmel)
install(EXPORT qzmel NAMESPACE qzmel:: FILE qzmelConfig.cmake DESTINATION ${packageFolder})
write_basic_package_version_file(qzmelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/qzmelConfigVersion.cmake DESTINATION ${packageFolder})

# The file finds the prefix from its own place, so the installed tree may be moved.
file(RELATIVE_PATH prefixFromPkgConfig ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
file(RELATIVE_PATH relativeLibDir ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH relativeIncludeDir ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/qzmel.pc.in qzmel.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qzmel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

if(WIN32)
    install(TARGETS qzmcore EXPORT qzmel)

    # From this list of exports other toolchains make their own import library.
    list(JOIN exportedNames "\n    " exports)
    get_target_property(dll qzmel RUNTIME_OUTPUT_NAME)
    file(WRITE ${PROJECT_BINARY_DIR}/${dll}.def "LIBRARY \"${dll}.dll\"\nEXPORTS\n    ${exports}\n")
    install(FILES ${PROJECT_BINARY_DIR}/${dll}.def TYPE LIB)
endif()
