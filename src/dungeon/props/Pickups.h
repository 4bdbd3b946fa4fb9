#pragma once

#include "app/framework/ItemKinds.h"
#include "dungeon/props/PropBase.h"

/// A pickup whose kind is one of the enum's Item ids. With any other id it has no effect.
template <class Kind>
class PickupOf : public PropBase {
public:
    void SetPropType(int typeId) override { kind = static_cast<Kind>(typeId); }
    int PropType() const override { return static_cast<int>(kind); }
    void PropFunction() override {}

    Kind kind{};
};

/// A coin or a gem.
class CurrencyProp : public PickupOf<CurrencyPropType> {
    void PropFunction() override;
};

/// An energy ball, which fills the bar towards the next burst.
class ExperienceProp : public PickupOf<ExperiencePropType> {
    void PropFunction() override;
};

/// A flower.
class CollectProp : public PickupOf<CollectPropType> {
    void PropFunction() override;
};

/// Raises a stat; the avatar applies it when it hears of its use.
class GrowthProp : public PickupOf<GrowthPropType> {};

/// Waits in the inventory until the player uses it.
class CombatProp : public PickupOf<CombatPropType> {};
