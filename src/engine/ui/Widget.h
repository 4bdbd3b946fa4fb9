#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Geometry.h"

namespace engine {

class Painter;

/// What widgets do to their object and all below it.
struct Influence {
    Color tint;
    float scale = 1;  // about the centre, for the eye only
    bool grey = false;
    bool clips = false;
    bool clickable = true;
};

/// A component that takes part in drawing a canvas or in finding what a pointer hits.
class Widget : public Component {
public:
    virtual void Exert(Influence&) const {}
    /// Draws into the object's rectangle.
    virtual void Paint(Painter&, const Area&) const {}
    /// Whether a pointer in the object's rectangle stops here.
    virtual bool CatchesPointer() const { return false; }
};

/// Visits the object's enabled widgets in the order they were added.
template <class Visitor>
void ForEachWidget(const SceneObject& object, Visitor&& visit) {
    for (const auto& component : object.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(component.get());
        if (widget && widget->IsLive()) visit(*widget);
    }
}

/// What the object's own widgets do together.
Influence InfluenceOf(const SceneObject& object);

/// A widget with a colour.
class Graphic : public Widget {
public:
    Color color;
    /// Keeps clicks from what lies under it.
    bool blocks = false;

    bool CatchesPointer() const override { return blocks; }
    void Describe(Fields& fields) override;
};

/// Fades its object and all below it together. What has faded out takes no clicks.
class Group : public Widget {
public:
    float opacity = 1;

    void Exert(Influence& influence) const override;
    void Describe(Fields& fields) override;
};

/// Hides whatever of its object's children lies outside the object's rectangle.
class Mask : public Widget {
public:
    void Exert(Influence& influence) const override { influence.clips = true; }
};

}  // namespace engine
