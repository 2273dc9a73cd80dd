find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(AUDIO REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(ZSTD REQUIRED IMPORTED_TARGET libzstd)

# What the engine's headers need, and so all that game code sees.
add_library(common INTERFACE)
target_include_directories(common INTERFACE src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(common INTERFACE Boost::headers fmt::fmt glm::glm)

# What stays behind them.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE spdlog::spdlog yaml-cpp nlohmann_json::nlohmann_json OpenSSL::Crypto
                                                 box2d::box2d PkgConfig::SDL PkgConfig::AUDIO PkgConfig::ZSTD)
