/*
 * Maps dialog keys to names and looks up registered factories in the registry's ordered map.
 */
#include "DialogRegistry.h"

namespace kestro {

QString DialogKeyName(DialogKey key)
{
    // The switch has one case per enumerator, so each key has a name.
    switch (key) {
    case DialogKey::Title:
        return QStringLiteral("Title");
    case DialogKey::ComputationMethod:
        return QStringLiteral("ComputationMethod");
    case DialogKey::PileMaterial:
        return QStringLiteral("PileMaterial");
    case DialogKey::CircularSection:
        return QStringLiteral("CircularSection");
    case DialogKey::NoncircularSection:
        return QStringLiteral("NoncircularSection");
    case DialogKey::SoilLayers:
        return QStringLiteral("SoilLayers");
    case DialogKey::CptData:
        return QStringLiteral("CptData");
    case DialogKey::CriticalDepth:
        return QStringLiteral("CriticalDepth");
    case DialogKey::TZPrint:
        return QStringLiteral("TZPrint");
    case DialogKey::ControlOptions:
        return QStringLiteral("ControlOptions");
    case DialogKey::SoilProfile:
        return QStringLiteral("SoilProfile");
    }
    // Reached only for a value outside the enumerators, such as a cast integer; its name is empty.
    return {};
}

const DialogFactory* TDialogRegistry::Find(DialogKey key) const
{
    const auto it = factories_.find(key);
    // The pointer is to the factory stored in the map, not a copy, and it is nullptr for an
    // unregistered key such as CptData here.
    return it == factories_.end() ? nullptr : &it->second;
}

} // namespace kestro
