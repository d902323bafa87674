#pragma once

#include "engine/core/describe/Enum.h"

// The words that tables, save files and screens share. Save files hold the numbers, so those never change.
namespace Vorn {

/// A set of a doll's slots.
enum class Parts {
    None = 0,
    Face = 1,
    Eyes = 2,
    EyesBrow = 4,
    Mouth = 8,
    Hair = 16,
    Jacket = 32,
    Pants = 64,
    Shoes = 128,
    Hand = 256,
    Bag = 512,
    Set = 2048,
};
VORN_ENUM(Parts, None, Face, Eyes, EyesBrow, Mouth, Hair, Jacket, Pants, Shoes, Hand, Bag, Set)

constexpr Parts operator|(Parts a, Parts b) { return static_cast<Parts>(static_cast<int>(a) | static_cast<int>(b)); }
constexpr Parts operator&(Parts a, Parts b) { return static_cast<Parts>(static_cast<int>(a) & static_cast<int>(b)); }
constexpr Parts operator^(Parts a, Parts b) { return static_cast<Parts>(static_cast<int>(a) ^ static_cast<int>(b)); }
constexpr Parts operator~(Parts a) { return static_cast<Parts>(~static_cast<int>(a)); }
constexpr Parts& operator|=(Parts& a, Parts b) { return a = a | b; }
constexpr Parts& operator&=(Parts& a, Parts b) { return a = a & b; }
constexpr Parts& operator^=(Parts& a, Parts b) { return a = a ^ b; }
constexpr bool Overlaps(Parts a, Parts b) { return (a & b) != Parts::None; }

enum class Gender { None, Male, Female, All };
VORN_ENUM(Gender, None, Male, Female, All)

/// The categories of the item lists.
enum class ThumbnailType {
    None,
    Parts,
    BG,
    SpeechBubble,
    Decoration_2D,
    Decoration_3D,
    Motion,
    Character,
    DecorationSave,
    Preset,
};
VORN_ENUM(ThumbnailType, None, Parts, BG, SpeechBubble, Decoration_2D, Decoration_3D, Motion, Character, DecorationSave,
          Preset)

/// How an item of the catalogue is obtained.
enum class PurchaseType {
    None,
    Free,
    AD,         ///< Unlocked on its own by a video.
    Package,    ///< Always available, and listed as a group of its own.
    Reward,     ///< Available once granted.
    ADPackage,  ///< Available once its package is unlocked.
};
VORN_ENUM(PurchaseType, None, Free, AD, Package, Reward, ADPackage)

/// `UI` is a sticker.
enum class DecorationItemType { None, BG, Vehicle, Pet, UI, Speech_Bubble };
VORN_ENUM(DecorationItemType, None, BG, Vehicle, Pet, UI, Speech_Bubble)

enum class ABTestType { None, Type_A, Type_B, Type_C, Type_D, Type_E, Type_F, Max };
VORN_ENUM(ABTestType, None, Type_A, Type_B, Type_C, Type_D, Type_E, Type_F, Max)

enum class UIABTestType { None, UI_Type_A, UI_Type_B, UI_Type_C, Max };
VORN_ENUM(UIABTestType, None, UI_Type_A, UI_Type_B, UI_Type_C, Max)

}  // namespace Vorn
