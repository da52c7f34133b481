# Fails when a file of src/${LAYER} includes a layer that is not in ${ALLOWED}, or SDL, SQLite or JNI without
# `System` among its ${LIBRARIES}.
cmake_minimum_required(VERSION 3.25)

file(GLOB layers RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/src src/*)
file(GLOB_RECURSE files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} src/${LAYER}/*.h src/${LAYER}/*.cpp)
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include")
    foreach(include IN LISTS includes)
        if(include MATCHES "[\"<]\\.\\./")
            message(SEND_ERROR "${file}: ${include}: write includes from src/")
        elseif(include MATCHES "[\"<]([a-z]+)/" AND CMAKE_MATCH_1 IN_LIST layers AND NOT CMAKE_MATCH_1 IN_LIST ALLOWED)
            message(SEND_ERROR "${file}: ${include}: ${LAYER} may not include a later layer")
        elseif(include MATCHES "[\"<](SDL|sqlite3|jni\\.h)" AND NOT "System" IN_LIST LIBRARIES)
            message(SEND_ERROR "${file}: ${include}: game code reaches the system through the engine")
        endif()
    endforeach()
endforeach()
