#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes copies of one model differ, by where they stand: the same place always gives the same look.
class Variation : public Component {
public:
    float height = 0;  // the share by which it is taller or lower
    float shift = 0;   // units by which it is moved along x and z
    float lean = 0;    // degrees by which it is turned about each axis
    float shade = 0;   // the share by which its mesh is lighter or darker
    Color patches;     // tints its mesh in soft patches that span several copies

    void Describe(Fields& fields) override;

protected:
    /// Also gives it a number of quarter-turns.
    void Awake() override;
};

}  // namespace engine
