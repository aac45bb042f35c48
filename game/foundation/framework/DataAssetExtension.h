#pragma once
// Copies of data records, so code can change its own copy and leave the loaded asset as it is:
//   auto catalog = Shared::Extensions::DataAssetExtension::Clone(loadedCatalog);

#include "engine/reflect/ValueType.h"

#include <memory>
#include <string>

namespace Shared::Extensions {

class DataAssetExtension {
public:
    DataAssetExtension() = delete;

    // A copy of the record (its name travels with it); a missing record is logged and a
    // default T is returned.
    template <class T> static std::shared_ptr<T> Clone(const T* asset);

private:
    static void LogMissing(const std::string& typeName);
};

template <class T> std::shared_ptr<T> DataAssetExtension::Clone(const T* asset) {
    if (asset) return std::make_shared<T>(*asset);
    LogMissing(engine::reflect::ShapeOf<T>().TypeName());
    return std::make_shared<T>();
}

} // namespace Shared::Extensions
