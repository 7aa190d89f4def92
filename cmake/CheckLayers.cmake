# Fails when a source of one layer includes a header of a layer above it.
#   cmake -DROOT=<tree> -P CheckLayers.cmake
# Each folder may include its own headers and those of the layers it links
# (the same order as the libraries in the top CMakeLists.txt).
if(NOT ROOT)
    message(FATAL_ERROR "CheckLayers: ROOT not given")
endif()

set(below_base base)
set(below_settings settings base)
set(below_platform platform base)
set(below_ruler ruler ${below_settings} ${below_platform})
set(below_dialogs dialogs ${below_ruler})
set(below_measure measure ${below_ruler})
set(below_window window ${below_dialogs} ${below_measure})
set(below_app app ${below_window})
set(layers base settings platform ruler dialogs measure window app)

set(upward)
foreach(layer ${layers})
    file(GLOB sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
    foreach(source ${sources})
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*" "\\1" folder "${line}")
            list(FIND layers "${folder}" nLayer)
            list(FIND below_${layer} "${folder}" nAllowed)
            if(nLayer GREATER -1 AND nAllowed EQUAL -1)
                file(RELATIVE_PATH path "${ROOT}" "${source}")
                list(APPEND upward "${path}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(upward)
    list(JOIN upward "\n  " text)
    message(FATAL_ERROR "Includes that point to a layer above:\n  ${text}")
endif()
