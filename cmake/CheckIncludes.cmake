# Fails when a file named in LIST includes a project header from outside the ALLOWED folders.
file(READ ${LIST} files)
foreach(source ${files})
    file(STRINGS ${source} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "^#include \"(${ALLOWED})/")
    if(includes)
        message(SEND_ERROR "${source}: ${includes} points up the layers (see docs/architecture.md)")
    endif()
endforeach()
