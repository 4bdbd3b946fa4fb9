# tolvanex_layer(NAME FOLDERS <under src/>... [EXCEPT <folder>] [USES <layer>])
#
# Makes the library NAME, and whole_NAME to link programs with: components and asset kinds register
# themselves, so no object file may be dropped. Including a header of a higher layer fails the build.
function(tolvanex_layer name)
    cmake_parse_arguments(LAYER "" "EXCEPT;USES" "FOLDERS" ${ARGN})
    set(files)
    foreach(folder ${LAYER_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS src/${folder}/*.cpp src/${folder}/*.h)
        list(APPEND files ${found})
    endforeach()
    if(LAYER_EXCEPT)
        list(FILTER files EXCLUDE REGEX "/src/${LAYER_EXCEPT}/")
    endif()

    add_library(${name} OBJECT ${files})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    add_library(whole_${name} INTERFACE)
    target_link_libraries(whole_${name} INTERFACE ${name} $<TARGET_OBJECTS:${name}>)

    set(allowed ${LAYER_FOLDERS})
    if(LAYER_USES)
        target_link_libraries(${name} PUBLIC ${LAYER_USES})
        target_link_libraries(whole_${name} INTERFACE whole_${LAYER_USES})
        get_target_property(below ${LAYER_USES} ALLOWED_FOLDERS)
        list(APPEND allowed ${below})
    endif()
    set_target_properties(${name} PROPERTIES ALLOWED_FOLDERS "${allowed}")

    list(JOIN allowed "|" pattern)
    file(CONFIGURE OUTPUT ${name}.files CONTENT "${files}")
    add_custom_command(OUTPUT ${name}.checked
        COMMAND ${CMAKE_COMMAND} -DLIST=${name}.files "-DALLOWED=${pattern}"
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.checked
        DEPENDS ${files} COMMENT "Checking the includes of ${name}" VERBATIM)
    target_sources(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}.checked)
endfunction()
