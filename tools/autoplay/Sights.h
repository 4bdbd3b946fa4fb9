#pragma once

#include <string>
#include <vector>

/// Something in the game that is worth a picture.
struct Sight {
    std::string name;  // of the picture
    double delay = 0;  // seconds from its beginning to its best moment
    float merit = 0;   // a later one replaces the picture only when this is higher
};

/// What there is to see in this frame.
std::vector<Sight> CurrentSights();
