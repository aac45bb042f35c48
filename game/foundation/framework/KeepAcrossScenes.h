#pragma once
// Put on a root object that must outlive scene loads; on a child it does nothing.

#include "engine/core/Component.h"

namespace Vantorel::Api::Utilities {

class KeepAcrossScenes : public engine::Component {
    ENGINE_TYPE_NAME("Vantorel.Api.Utilities.KeepAcrossScenes")
public:
    // Marks the owner to survive scene loads when it has no parent.
    void CreationStep() override;
};

} // namespace Vantorel::Api::Utilities
