# What each of the project's own targets gets: the warning flags and, against
# a static Windows toolkit, the toolkit plug-ins the program carries.
#   tavimet_target(TARGET)

# The toolkit plug-ins a static Windows build links in: the platform
# integration, the native style and the ICO format for the tray icon (PNG is
# built into the toolkit). The toolkit's CMake package links each plug-in
# listed here, with the source that imports it, and no other of its type.
set(TAVIMET_STATIC_PLUGINS
    Qt5::QWindowsIntegrationPlugin
    Qt5::QWindowsVistaStylePlugin
    Qt5::QICOPlugin)

function(tavimet_target target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra)
    endif()

    get_target_property(qt_type Qt5::Core TYPE)
    if(WIN32 AND qt_type STREQUAL "STATIC_LIBRARY")
        foreach(plugin ${TAVIMET_STATIC_PLUGINS})
            get_target_property(plugin_type ${plugin} QT_PLUGIN_TYPE)
            set_property(TARGET ${target} APPEND PROPERTY QT_PLUGINS_${plugin_type} ${plugin})
        endforeach()
    endif()
endfunction()
