/*
 * Turns the page settings into fixed words for text output, such as the page's ToString and the
 * error about a layer root that is not there. The switches name the enumerators and have no
 * default, so a value outside them, for instance one cast from an integer, drops out of the switch
 * and gives an empty string. The result is never null.
 */
#include "uikit/page/UISettings.h"

namespace KV {

const char* UITypeName(UIType value) {
    switch (value) {
        case UIType::Normal: return "Normal";
        case UIType::Fixed: return "Fixed";
        case UIType::PopUp: return "PopUp";
        case UIType::None: return "None";
    }
    return "";
}

const char* UIModeName(UIMode value) {
    switch (value) {
        case UIMode::DoNothing: return "DoNothing";
        case UIMode::HideOther: return "HideOther";
        case UIMode::NeedBack: return "NeedBack";
        case UIMode::NoNeedBack: return "NoNeedBack";
    }
    return "";
}

const char* UIColliderName(UICollider value) {
    switch (value) {
        case UICollider::None: return "None";
        case UICollider::Normal: return "Normal";
        case UICollider::WithBg: return "WithBg";
    }
    return "";
}

const char* UISTypeName(UISType value) {
    switch (value) {
        case UISType::Normal: return "Normal";
        case UISType::First: return "First";
        case UISType::Last: return "Last";
    }
    return "";
}

const char* UIExceptableName(UIExceptable value) {
    switch (value) {
        case UIExceptable::False: return "False";
        case UIExceptable::True: return "True";
    }
    return "";
}

} // namespace KV
