#pragma once

#include <string>

class Figures;

/// Plays every screen of the game, or only the one numbered `onlyScreen`, and adds what each costs in layers: a layer
/// is clearing the window and drawing one blended full-screen picture in raw GL. Then it adds the worst screen's
/// figures, and the memory used against a process with only a GL context. Call it before any window is opened. On
/// failure `error` says why.
bool measureScreens(Figures& figures, int onlyScreen, std::string& error);
