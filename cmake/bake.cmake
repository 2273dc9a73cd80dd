# Builds the bake tool and runs it once for every source under content/. The target `baked` makes them all, in
# ${BAKED_DIR}. docs/art.md describes the sources.

set(BAKED_DIR ${CMAKE_BINARY_DIR}/baked)
set(bake_content ${PROJECT_SOURCE_DIR}/content)

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(BAKE_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml sndfile libzstd)
find_file(SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
find_file(TITLE_FONT LeagueSpartan-ExtraBold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
find_file(FIGURES_FONT Play-Bold.ttf PATHS /usr/share/fonts/truetype/play REQUIRED)

file(GLOB bake_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/*.cpp ${PROJECT_SOURCE_DIR}/tools/bake/*.h)
list(APPEND bake_sources ${PROJECT_SOURCE_DIR}/src/engine/render/atlas_file.cpp)
add_executable(bake ${bake_sources})
target_include_directories(bake PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(bake PRIVATE PkgConfig::BAKE_LIBRARIES fmt::fmt)
# It walks every texel of the game, whatever kind of build this is, and is not what the sanitizers are there to watch.
target_compile_options(bake PRIVATE -O2 -fno-sanitize=all)
target_link_options(bake PRIVATE -fno-sanitize=all)

# A change to the tool makes cached results stale.
set(bake_version "")
foreach(source IN LISTS bake_sources)
    file(SHA256 ${source} hash)
    string(SHA256 bake_version "${bake_version}${hash}")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${bake_sources})
set_property(SOURCE ${PROJECT_SOURCE_DIR}/tools/bake/main.cpp
             APPEND PROPERTY COMPILE_DEFINITIONS BAKE_VERSION="${bake_version}")

set(baked_files "")

# bake_step(KIND SOURCE OUTPUT [EXTRA argument] [DEPENDS file]), with SOURCE below content/ and OUTPUT below baked/.
function(bake_step kind source output)
    cmake_parse_arguments(PARSE_ARGV 3 step "" "EXTRA;DEPENDS" "")
    add_custom_command(
        OUTPUT ${BAKED_DIR}/${output}
        COMMAND bake ${kind} ${bake_content}/${source} ${BAKED_DIR}/${output} ${step_EXTRA}
        DEPENDS bake ${bake_content}/${source} ${step_DEPENDS}
        COMMENT "Baking ${output}"
        VERBATIM)
    set(baked_files ${baked_files} ${BAKED_DIR}/${output} PARENT_SCOPE)
endfunction()

# Lists the names of the sources in a folder of content/, without their extension.
function(bake_find result folder extension)
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${bake_content} ${bake_content}/${folder}/*.${extension})
    list(TRANSFORM names REPLACE "\\.${extension}$" "")
    set(${result} ${names} PARENT_SCOPE)
endfunction()

bake_find(drawings art svg)
bake_find(variants art css)
foreach(atlas IN LISTS drawings variants)
    string(REGEX REPLACE "\\.[^./]*$" "" drawing ${atlas})
    if(NOT drawing IN_LIST drawings)
        message(FATAL_ERROR "content/${atlas}.css is a variant of content/${drawing}.svg, which does not exist")
    elseif(atlas STREQUAL drawing)
        bake_step(atlas ${drawing}.svg ${atlas}.atlas)
    else()
        bake_step(atlas ${drawing}.svg ${atlas}.atlas
                  EXTRA ${bake_content}/${atlas}.css DEPENDS ${bake_content}/${atlas}.css)
    endif()

    # An edit can turn a plain sheet into a rig, so a plain sheet is looked at again whenever it changes.
    file(STRINGS ${bake_content}/${drawing}.svg is_rig REGEX "data-origin=" LIMIT_COUNT 1)
    if(is_rig)
        bake_step(rig ${drawing}.svg ${atlas}.yaml EXTRA ${atlas})
    else()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${bake_content}/${drawing}.svg)
    endif()
endforeach()

bake_find(tunes music abc)
foreach(tune IN LISTS tunes)
    bake_step(music ${tune}.abc ${tune}.ogg EXTRA ${SOUND_FONT})
endforeach()

bake_find(recipes sound sox)
foreach(recipe IN LISTS recipes)
    bake_step(sound ${recipe}.sox ${recipe}.wav)
endforeach()

configure_file(${TITLE_FONT} ${BAKED_DIR}/fonts/title.otf COPYONLY)
configure_file(${FIGURES_FONT} ${BAKED_DIR}/fonts/figures.ttf COPYONLY)

add_custom_target(baked ALL DEPENDS bake ${baked_files})
