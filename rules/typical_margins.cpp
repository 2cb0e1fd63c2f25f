#include "rules/typical_margins.h"

#include <array>

namespace hx {
namespace {

// TEMA's values in h·ft²·°F/Btu times 0.1761, in 1e-4 m²·K/W: 0.0005 -> 0.88, 0.001 -> 1.76,
// 0.002 -> 3.52, 0.0025 -> 4.4, 0.003 -> 5.28, 0.004 -> 7.04, 0.005 -> 8.81, 0.01 -> 17.6.
constexpr float k088 = 0.88e-4f;
constexpr float k176 = 1.76e-4f;
constexpr float k352 = 3.52e-4f;
constexpr float k440 = 4.4e-4f;
constexpr float k528 = 5.28e-4f;
constexpr float k704 = 7.04e-4f;
constexpr float k881 = 8.81e-4f;
constexpr float k1760 = 17.6e-4f;

// Columns: water up to 52 °C at up to 0.9 m/s and above it, then water above 52 °C likewise.
constexpr std::array<CoolingWater, 8> kCoolingWaters{{
    {"Морская вода", k088, k088, k176, k176},
    {"Оборотная вода градирни, с водоподготовкой", k176, k176, k352, k352},
    {"Оборотная вода градирни, без водоподготовки", k528, k528, k881, k704},
    {"Городская или артезианская вода", k176, k176, k352, k352},
    {"Речная вода", k528, k352, k704, k528},
    {"Жесткая вода", k528, k528, k881, k881},
    {"Замкнутый контур, дистиллированная вода", k088, k088, k088, k088},
    {"Замкнутый контур охлаждения двигателя", k176, k176, k176, k176},
}};

constexpr std::array<TypicalValue, 13> kProcessFouling{{
    {"Смазочные масла", k176},
    {"Гидравлические масла", k176},
    {"Трансформаторное масло", k176},
    {"Легкое жидкое топливо (№ 2)", k352},
    {"Мазут (№ 6)", k881},
    {"Бензин", k352},
    {"Керосин, легкий газойль", k440},
    {"Растительные масла", k528},
    {"Растворы гликолей, метанола, этанола", k352},
    {"Сжатый воздух", k176},
    {"Прочие газы и пары", k176},
    {"Жидкие хладагенты", k176},
    {"Выхлопные газы двигателей", k1760},
}};

// Near 20-100 °C, rounded.
constexpr std::array<TypicalValue, 6> kTubeMaterials{{
    {"Нержавеющая сталь", 16.0f},
    {"Углеродистая сталь", 50.0f},
    {"Латунь", 110.0f},
    {"Медь", 385.0f},
    {"Титан", 21.0f},
    {"Алюминий", 205.0f},
}};

}  // namespace

std::span<const CoolingWater> coolingWaters() {
    return kCoolingWaters;
}

std::span<const TypicalValue> processFouling() {
    return kProcessFouling;
}

std::span<const TypicalValue> tubeMaterials() {
    return kTubeMaterials;
}

}  // namespace hx
