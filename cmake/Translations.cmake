# The program's translations: translations/tavimet_<language>.ts, made into
# .qm files by every build (lrelease) and built into tavimet_platform as
# resources under :/i18n. Where the toolkit's own translations are built in
# too (Windows, which has no shared copy of them), qtbase_<language>.qm of
# each language lies beside them.
#
# Updating the .ts files from the sources is the separate target
# tavimet_update_translations (lupdate), which nothing else depends on: run
# it by hand, as
#   cmake --build build --target tavimet_update_translations
# It keeps entries whose text has gone from the sources (marked vanished)
# and never deletes a file.

# A new language: its name here, then the update target makes its .ts file.
set(TAVIMET_LANGUAGES de es fr pt_BR ru zh_CN)
# The folders whose texts are translated.
set(TAVIMET_TRANSLATED_DIRS base settings platform ruler dialogs measure window app)

set(TAVIMET_TS_DIR ${PROJECT_SOURCE_DIR}/translations)
set(TAVIMET_TS_FILES)
foreach(language ${TAVIMET_LANGUAGES})
    list(APPEND TAVIMET_TS_FILES ${TAVIMET_TS_DIR}/tavimet_${language}.ts)
endforeach()

# The Linguist tools. A cross build's toolkit may carry none (the static
# Windows toolkit has moc, rcc and uic only); the build machine's make the
# same files.
find_package(Qt5LinguistTools 5.15 QUIET)
if(NOT Qt5LinguistTools_FOUND AND CMAKE_CROSSCOMPILING)
    find_package(Qt5LinguistTools 5.15 QUIET NO_CMAKE_FIND_ROOT_PATH
        HINTS /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
endif()
if(NOT Qt5LinguistTools_FOUND)
    message(FATAL_ERROR "Qt 5's Linguist tools (lrelease, lupdate) are missing: on Debian, "
        "install qttools5-dev and qttools5-dev-tools, or set Qt5LinguistTools_DIR")
endif()

# The toolkit's own translations to build in, on Windows by default.
if(WIN32)
    set(embed_default ON)
else()
    set(embed_default OFF)
endif()
option(TAVIMET_EMBED_QT_TRANSLATIONS
    "Build the toolkit's translations (qtbase_*.qm) into the program" ${embed_default})
if(TAVIMET_EMBED_QT_TRANSLATIONS)
    # Debian's qttranslations5-l10n, or a toolkit's own translations folder.
    get_filename_component(qt_prefix "${Qt5Core_DIR}/../../.." ABSOLUTE)
    find_path(TAVIMET_QT_TRANSLATIONS_DIR qtbase_de.qm
        HINTS ${qt_prefix}/translations /usr/share/qt5/translations
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
        DOC "The folder of the toolkit's translations (qtbase_*.qm) built into the program")
    if(NOT TAVIMET_QT_TRANSLATIONS_DIR)
        message(FATAL_ERROR "The toolkit's translations (qtbase_de.qm, ...) were not found: on "
            "Debian, install qttranslations5-l10n, or set TAVIMET_QT_TRANSLATIONS_DIR")
    endif()
endif()

# lrelease: one .qm per .ts, in the build tree.
set_source_files_properties(${TAVIMET_TS_FILES} PROPERTIES
    OUTPUT_LOCATION ${PROJECT_BINARY_DIR}/translations)
qt5_add_translation(TAVIMET_QM_FILES ${TAVIMET_TS_FILES} OPTIONS -silent)

# The resource file that lists them, written at configure time so that the
# resource compiler's command depends on each .qm.
set(qrc_entries)
foreach(qm ${TAVIMET_QM_FILES})
    get_filename_component(name ${qm} NAME)
    string(APPEND qrc_entries "    <file alias=\"${name}\">${qm}</file>\n")
endforeach()
if(TAVIMET_EMBED_QT_TRANSLATIONS)
    foreach(language ${TAVIMET_LANGUAGES})
        set(qm ${TAVIMET_QT_TRANSLATIONS_DIR}/qtbase_${language}.qm)
        if(EXISTS ${qm})
            string(APPEND qrc_entries "    <file alias=\"qtbase_${language}.qm\">${qm}</file>\n")
        else()
            message(WARNING "The toolkit has no translation for ${language} (${qm})")
        endif()
    endforeach()
endif()
set(TAVIMET_TRANSLATIONS_QRC ${PROJECT_BINARY_DIR}/translations/tavimet_translations.qrc)
file(CONFIGURE OUTPUT ${TAVIMET_TRANSLATIONS_QRC} CONTENT
    "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/i18n\">\n${qrc_entries}</qresource>\n</RCC>\n")
qt5_add_resources(TAVIMET_TRANSLATIONS_SOURCES ${TAVIMET_TRANSLATIONS_QRC})
set_source_files_properties(${TAVIMET_TRANSLATIONS_SOURCES} PROPERTIES
    SKIP_AUTOGEN ON)
target_sources(tavimet_platform PRIVATE ${TAVIMET_TRANSLATIONS_SOURCES})

# The opt-in update of the .ts files from the sources. Without -no-obsolete,
# lupdate keeps what has vanished from the sources; no locations, so that a
# change of the code alone leaves the files as they are.
set(update_sources)
foreach(dir ${TAVIMET_TRANSLATED_DIRS})
    list(APPEND update_sources ${PROJECT_SOURCE_DIR}/${dir})
endforeach()
add_custom_target(tavimet_update_translations
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVIMET_TS_DIR}
    COMMAND Qt5::lupdate -locations none -I ${PROJECT_SOURCE_DIR} ${update_sources}
        -ts ${TAVIMET_TS_FILES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Updating the .ts files in translations/ from the sources"
    VERBATIM)
