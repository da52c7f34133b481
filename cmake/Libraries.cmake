# The libraries we stand on, all from the system's packages (packages.txt).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(PortableLibraries REQUIRED IMPORTED_TARGET glesv2 tinyxml2)
pkg_check_modules(SystemLibraries REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer egl sqlite3 tinygltf)

# What any layer may use. RapidJSON, GLM, utfcpp and CLI11 are headers on the standard path.
add_library(Portable INTERFACE)
target_link_libraries(Portable INTERFACE PkgConfig::PortableLibraries Threads::Threads)

# What only the engine and the hosts may use.
add_library(System INTERFACE)
target_link_libraries(System INTERFACE PkgConfig::SystemLibraries ${CMAKE_DL_LIBS})

# The JDK is optional: without it the library has no Java entry points.
find_path(JDK_ROOT include/jni.h PATHS /usr/lib/jvm/default-java ENV JAVA_HOME NO_DEFAULT_PATH)
if(JDK_ROOT)
    add_library(Jni INTERFACE)
    target_include_directories(Jni SYSTEM INTERFACE ${JDK_ROOT}/include ${JDK_ROOT}/include/linux)
endif()
