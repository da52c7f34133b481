#pragma once

#include <string>

namespace engine {
class Program;
}

/// The effect programs, each built once and kept under its name for the life of the process.
class DQSpriteShader {
public:
    /// The program of that name, built from the fragment shader when the name is new. Null when it does not build.
    static engine::Program* addShader(const std::string& name, const std::string& fragmentSource);
    /// Null for a name that was never added.
    static engine::Program* getShader(const std::string& name);
};
