/*
 * Holds the log line for Clone's null case, keeping the logging includes out of the header's
 * template.
 */
#include "game/foundation/framework/DataAssetExtension.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace Shared::Extensions {

void DataAssetExtension::LogMissing(const std::string& typeName) {
    engine::Log::Error(engine::text::Format(
        "The data asset is missing; a default object of type {0} is returned.", typeName));
}

} // namespace Shared::Extensions
