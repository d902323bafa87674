# Most sources spend longer on these headers than on themselves. The debug preset does without: there a missing include
# is an error, and a change to one of the headers rebuilds only what uses it.
set(VELVANE_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <ranges> <span> <string>
    <unordered_map> <vector> <fmt/core.h>)
set(VELVANE_ENGINE_HEADERS
    engine/core/Log.h engine/core/Math.h engine/core/Signal.h engine/scene/Component.h engine/scene/RectTransform.h)
list(TRANSFORM VELVANE_ENGINE_HEADERS PREPEND ${PROJECT_SOURCE_DIR}/src/)

if(VELVANE_PRECOMPILE)
    # Some libraries ask for it, and a precompiled header serves only sources with the flags that it was made with.
    add_compile_options(-pthread)
endif()

# velvane_precompile(<target> <headers>... | REUSE_FROM <other target>)
function(velvane_precompile target first)
    if(NOT VELVANE_PRECOMPILE)
        return()
    elseif(first STREQUAL REUSE_FROM)
        target_precompile_headers(${target} REUSE_FROM ${ARGN})
    else()
        target_precompile_headers(${target} PRIVATE ${first} ${ARGN})
    endif()
endfunction()
