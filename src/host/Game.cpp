#include "host/Game.h"

std::unique_ptr<engine::Application> createGame() { return std::make_unique<engine::Application>(); }
