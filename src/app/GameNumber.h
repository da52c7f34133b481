#pragma once

/// The screens of the game. The numbers are those of the scene registry and of `velandra-drive`.
enum class GameNumber : int {
    None = 0,
    Welcome = 1,       ///< P001
    Hub = 2,           ///< P002
    SpaSelection = 3,  ///< P003
    SpaTreatment = 4,  ///< P003SpaMakeIt
    Hair = 5,          ///< P004
    Nail = 6,          ///< P005
    Makeup = 7,        ///< P006
    Dressup = 8,       ///< P007
    Designer = 9,      ///< P008
    Competition = 10,  ///< P009
};
