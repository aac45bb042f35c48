#include "game/gameplay/path/data/CaveData.h"

namespace Objects::Cave::SO {

const char* CaveTypeName(CaveType type) {
    return type == CaveType::Wall ? "Wall" : "Platform";
}

PathData PathDataAsset::GetPathDataCopy() const {
    PathData copy;
    copy.caveType = pathData.caveType;
    copy.pathObjectData.model = pathData.pathObjectData.model;
    copy.pathDecorationData.offsetDiapasons = pathData.pathDecorationData.offsetDiapasons;
    copy.pathDecorationData.particleSystem = pathData.pathDecorationData.particleSystem;
    copy.pathDecorationData.rotationDiapasons = pathData.pathDecorationData.rotationDiapasons;
    return copy;
}

} // namespace Objects::Cave::SO
