# Every library is a Debian package, listed in scripts/packages.txt. Each becomes the target PkgConfig::<name>.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

foreach(name
        egl fmt fontconfig freetype2 glesv2 glib-2.0 harfbuzz libcrypto libcurl libexif libnotify libpng librsvg-2.0
        libthai libturbojpeg libxxhash libzip ogg openal pangocairo sdl2 sndfile tinygltf yaml-cpp)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()
find_package(meshoptimizer REQUIRED)

if(BUILD_TESTING)
    find_package(GTest REQUIRED)
    pkg_check_modules(cpp-httplib REQUIRED QUIET IMPORTED_TARGET cpp-httplib)
endif()
