/*
 * Registers the path's data types with reflection, then names cave types and makes fresh records
 * for pool entries. Registration decides what content may set: the model, renderer, filter and
 * particle controller references and the queued flag are left out, because the game fills those
 * while it runs. The registered names are what content refers to, so renaming one here means
 * changing the assets that use it.
 */
#include "game/gameplay/path/data/CaveData.h"

#include "engine/reflect/Reflect.h"

namespace Objects::Cave::SO {

ENGINE_REFLECT(CaveType, "Objects.Cave.SO.CaveType") {
    type.Enumerator("Wall", CaveType::Wall);
    type.Enumerator("Platform", CaveType::Platform);
}

ENGINE_REFLECT(FloatRange, "Objects.Cave.SO.FloatRange") {
    type.Field("min", &FloatRange::min);
    type.Field("max", &FloatRange::max);
}

// The cached objects are the game's own: content names the mesh only.
ENGINE_REFLECT(PathObjectData, "Objects.Cave.SO.PathObjectData") {
    // The mesh field is inherited from PathObject, which is not registered itself, so each type
    // derived from it lists the field again.
    type.Field("mesh", &PathObjectData::mesh);
    type.Field("offsetXDiapasons", &PathObjectData::offsetXDiapasons);
    type.Field("offsetYDiapasons", &PathObjectData::offsetYDiapasons);
}

ENGINE_REFLECT(PathDecorationData, "Objects.Cave.SO.PathDecorationData") {
    type.Field("mesh", &PathDecorationData::mesh);
    type.Field("particleSystem", &PathDecorationData::particleSystem);
    type.Field("offsetDiapasons", &PathDecorationData::offsetDiapasons);
    type.Field("rotationDiapasons", &PathDecorationData::rotationDiapasons);
}

ENGINE_REFLECT(PathData, "Objects.Cave.SO.PathData") {
    type.Field("caveType", &PathData::caveType);
    type.Field("pathObjectData", &PathData::pathObjectData);
    type.Field("pathDecorationData", &PathData::pathDecorationData);
}

ENGINE_REFLECT(PathDataAsset, "Objects.Cave.SO.PathDataAsset", engine::DataRecord) {
    type.Field("pathData", &PathDataAsset::pathData);
}

ENGINE_REFLECT(PathTemplateGroup, "Objects.Cave.SO.PathTemplateGroup") {
    type.Field("pathDates", &PathTemplateGroup::pathDates);
    type.Field("decorationChance", &PathTemplateGroup::decorationChance);
}

// Block length has no field here: PlatformLength() is a constant 1 for every biome.
ENGINE_REFLECT(CaveBiomeAsset, "Objects.Cave.SO.CaveBiomeAsset", engine::DataRecord) {
    type.Field("platformWidth", &CaveBiomeAsset::platformWidth);
    type.Field("wallWidth", &CaveBiomeAsset::wallWidth);
    type.Field("wallLength", &CaveBiomeAsset::wallLength);
    type.Field("decorationYOffset", &CaveBiomeAsset::decorationYOffset);
    type.Field("biomeMaterial", &CaveBiomeAsset::biomeMaterial);
    type.Field("wallDecorationMaterial", &CaveBiomeAsset::wallDecorationMaterial);
    type.Field("platformDecorationMaterial", &CaveBiomeAsset::platformDecorationMaterial);
    type.Field("platformBlocks", &CaveBiomeAsset::platformBlocks);
    type.Field("wallTemplates", &CaveBiomeAsset::wallTemplates);
    type.Field("biomeDistance", &CaveBiomeAsset::biomeDistance);
    type.Field("biomeColor", &CaveBiomeAsset::biomeColor);
    type.Field("biomeColorOutline", &CaveBiomeAsset::biomeColorOutline);
    type.Field("biomeChance", &CaveBiomeAsset::biomeChance);
}

// Only Wall is tested, so a value outside the two enumerators would also read as "Platform".
const char* CaveTypeName(CaveType type) {
    return type == CaveType::Wall ? "Wall" : "Platform";
}

// Fills the copy field by field instead of copying pathData whole, so the renderer, filter and
// particle controller references start empty and queued starts false. The model reference still
// points at the asset's prototype. Mesh names and the wall offset ranges keep their defaults in
// the copy; the content's values stay in the asset.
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
