# The SDL2 backend, the game program and the generated assets.
find_package(SDL2 REQUIRED)
