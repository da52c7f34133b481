# The kinds of target the project is made of. Sources are found by folder: adding a file needs no edit here.

# A build option, off by default, with <name>_VALUE spelling it as C++ does.
function(velandra_option name description)
    option(${name} ${description} OFF)
    if(${name})
        set(${name}_VALUE true PARENT_SCOPE)
    else()
        set(${name}_VALUE false PARENT_SCOPE)
    endif()
endfunction()

# Sets `result` to the .cpp files under `folder`.
function(velandra_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Compiles src/<name> into the game core, with the further libraries named after it. The build fails when one of its
# files includes a layer declared later, or a system header without the `System` libraries.
function(velandra_layer name)
    set_property(GLOBAL APPEND PROPERTY VELANDRA_LAYERS ${name})
    get_property(allowed GLOBAL PROPERTY VELANDRA_LAYERS)
    velandra_sources(sources src/${name})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.h)
    if(NOT sources)
        return()
    endif()

    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PRIVATE Portable ${ARGN})

    set(script ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    set(stamp ${PROJECT_BINARY_DIR}/generated/${name}.includes-checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DLAYER=${name} "-DALLOWED=${allowed}" "-DLIBRARIES=${ARGN}" -P ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources} ${headers} ${script}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Building the include check of ${name}"
        VERBATIM)
    add_custom_target(${name}-includes DEPENDS ${stamp})
    add_dependencies(velandra ${name}-includes)
    target_sources(velandra PRIVATE $<TARGET_OBJECTS:${name}>)
endfunction()

# A program on the game core and the hosts, from the files matching `pattern`; what follows are target properties.
function(velandra_program name pattern)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${pattern})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE host)
    add_dependencies(game ${name})
    if(ARGN)
        set_target_properties(${name} PROPERTIES ${ARGN})
    endif()
endfunction()
