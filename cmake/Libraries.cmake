find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)

# Recast ships neither a CMake package nor a pkg-config file.
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE})
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(recast INTERFACE ${${name}_LIBRARY})
endforeach()

# What any header may use.
add_library(base_libraries INTERFACE)
target_link_libraries(base_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
    spdlog::spdlog recast PkgConfig::SDL PkgConfig::GLES PkgConfig::BULLET PkgConfig::ZIP PkgConfig::CURL
    PkgConfig::CRYPTO)

add_library(game_libraries INTERFACE)
target_link_libraries(game_libraries INTERFACE CLI11::CLI11 pugixml::pugixml PkgConfig::ZIP)

set(TOLVANEX_FONT "" CACHE FILEPATH "The screens' font, where wqy-microhei.ttc is not in a usual place")
if(TOLVANEX_FONT)
    set_source_files_properties(src/engine/ui/Typeface.cpp PROPERTIES
        COMPILE_DEFINITIONS "ENGINE_FONT_FILE=\"${TOLVANEX_FONT}\"")
endif()
