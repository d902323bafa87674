set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")

# ccache would read a precompiled header for every source, which takes about as long as compiling the source.
find_program(CCACHE ccache)
if(CCACHE AND NOT VELVANE_PRECOMPILE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Designated initialisers leave fields at their defaults on purpose, and GCC 12's -Wrestrict misfires inside std::string.
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers -Wno-restrict)
# So do these two once it optimises, inside std::optional and std::string.
add_compile_options("$<$<CONFIG:Release>:-Wno-maybe-uninitialized;-Wno-stringop-overflow>")
# Single-precision game rules must give the same figures on every processor.
add_compile_options(-ffp-contract=off)
if(VELVANE_WERROR)
    add_compile_options(-Werror)
endif()
if(VELVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# For code that works on pixels and vertices, which is too slow to use unoptimised.
function(velvane_always_optimise target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1 -Wno-maybe-uninitialized>)
endfunction()
