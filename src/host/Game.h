#pragma once

#include <memory>

#include "engine/platform/Application.h"

/// Makes the application that every host runs.
std::unique_ptr<engine::Application> createGame();
