#pragma once

// The values of the prop types are ids of the Item table.
enum class CombatPropType { NBomb = 101, Blizzard, Sickle, GiantPickaxe };
enum class CurrencyPropType { Gem = 131, Coin };
enum class GrowthPropType { AttackSpeed = 161, MoveSpeed, Life, PickRange };
enum class CollectPropType { LycorisRadiata = 201, Lily, Carnation, Marigold };
enum class ExperiencePropType { SmallEnergyBall = 301, BigEnergyBall };

enum class ResType { Glod, Diamand };
