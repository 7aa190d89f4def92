# The project's version for the code and the Windows resources, and what a
# reproducible release build needs. Packages themselves are made by
# scripts/package.sh.

# TavimetVersion.h: the version of project(), for the program and its
# version block.
configure_file(${PROJECT_SOURCE_DIR}/resources/TavimetVersion.h.in
    ${PROJECT_BINARY_DIR}/generated/TavimetVersion.h @ONLY)
target_include_directories(tavimet_base PUBLIC ${PROJECT_BINARY_DIR}/generated)

# The About dialog states the build date (the compiler's __DATE__, which GCC
# takes from SOURCE_DATE_EPOCH when that is set). A change of the epoch
# between configurations compiles the dialog again, so that a release build
# in an existing tree carries its commit's date.
set(TAVIMET_EPOCH_STAMP ${PROJECT_BINARY_DIR}/generated/source-date-epoch.txt)
file(CONFIGURE OUTPUT ${TAVIMET_EPOCH_STAMP} CONTENT "$ENV{SOURCE_DATE_EPOCH}\n")
set_property(SOURCE ${PROJECT_SOURCE_DIR}/dialogs/QtDialogAbout.cpp APPEND PROPERTY
    OBJECT_DEPENDS ${TAVIMET_EPOCH_STAMP})
