#pragma once

#include <string>

#include "layout/DQLayerJson.h"
#include "support/EngineTest.h"

/// A test with one small file of every sort that a layout can name, in the folder "art/", and a short way to write
/// layouts of the newer format.
class LayoutFilesTest : public EngineTest {
protected:
    static constexpr engine::Color4 kRed{255, 0, 0, 255};
    static constexpr engine::Color4 kGreen{0, 255, 0, 255};
    static constexpr engine::Color4 kBlue{0, 0, 255, 255};
    static constexpr engine::Color4 kYellow{255, 255, 0, 255};
    static constexpr engine::Color4 kNothing{0, 0, 0, 255};

    LayoutFilesTest();
    ~LayoutFilesTest() override;

    /// Writes a layout whose root holds `children`, a list of node objects. `more` adds members beside the root.
    void writeLayout(const std::string& file, const std::string& children, const std::string& more = "");
    /// Writes such a layout and puts it on the screen.
    DQLayerJson* show(const std::string& children, const std::string& more = "");
};
