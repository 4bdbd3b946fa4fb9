/*
 * Tints and shrinks a held control, or greys a disabled one, by multiplying into the influence it
 * is handed.
 */
#include "engine/ui/Control.h"

#include "engine/content/Fields.h"

namespace engine {

namespace {

constexpr float kHeldScale = 0.95f;
constexpr Color kHeldTint{0.86f, 0.84f, 0.9f};
constexpr Color kDisabledTint{0.78f, 0.74f, 0.9f};

}  // namespace

void Pressable::Exert(Influence& influence) const {
    // Disabled outranks held, so a control switched off mid-press loses its dip.
    if (!interactable) {
        influence.tint = influence.tint * kDisabledTint;
        influence.grey = true;
    } else if (held_ && dips) {
        influence.tint = influence.tint * kHeldTint;
        influence.scale *= kHeldScale;
    }
}

void Pressable::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("dips", dips);
}

}  // namespace engine
