# These tests run a real Java virtual machine inside their own process.

if(NOT TARGET Jni)
    set_source_files_properties(${${suite}Sources} PROPERTIES HEADER_FILE_ONLY ON)
    message(STATUS "No JDK: the Java entry points are neither built nor tested")
    return()
endif()

# Each folder holds one version of the application's side of the bridge.
foreach(version complete bare)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/java/${version}/DQUtils.java)
    set(classes ${PROJECT_BINARY_DIR}/java/${version})
    add_custom_command(OUTPUT ${classes}/dq/utils/DQUtils.class
        COMMAND ${JDK_ROOT}/bin/javac -encoding UTF-8 -d ${classes} ${source}
        DEPENDS ${source}
        COMMENT "Building the ${version} Java fixture"
        VERBATIM)
    target_sources(${target} PRIVATE ${classes}/dq/utils/DQUtils.class)
endforeach()
target_link_libraries(${target} PRIVATE Jni ${JDK_ROOT}/lib/server/libjvm.so)
