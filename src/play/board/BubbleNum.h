// The bubble kinds. Level files use the same codes, so the values are fixed;
// a bubble's kind is kept as a plain int and compared with these names.
#pragma once

namespace BubbleNum {

enum Kind : int {
    Blue = 0,
    Green = 1,
    Red = 2,
    Yellow = 3,
    Violet = 4,
    Lava = 5,
    Rainbow = 6,
    Fire = 7,
    Magic = 8,
    Ceiling = 49,   // invisible anchor in the ceiling row
    BossPart = 50,  // cell covered by a boss
    WheelHub = 51,  // hub of the wheel
    Lightning = 52,
    AnimalPart = 53,  // cell covered by a trapped animal
    BlackHole = 54,
    Black = 55,
    Cloud = 56,  // file code: a random colour under a cloud
    ThreeEye = 57,
    Bomb = 58,
    RandomBat = 60,  // file code: a random colour carrying a bat
    AddThree = 61,
    Zombie = 62,
    Gear = 63,
    RandomDiscolor = 64,  // file code: a random colour that changes colour
    NoBubble = 100,
};

}  // namespace BubbleNum
